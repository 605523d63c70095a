// Opens web addresses for the game (the store page) through the backend: SDL's opener in the window,
// a record only when headless. Only addresses the build allows, over https, are opened; anything else
// writes a log line and opens nothing. No shell is ever involved.
#pragma once

#include <string>
#include <vector>

namespace tr {

class UrlOpener {
public:
    // Adds an address the game may open (a store page of this build); false for one that is not https.
    static bool Allow(const std::string& url);
    // True when the address was handed to the backend.
    static bool Open(const std::string& url);
    // Every address handed to the backend, in order (for the state dump).
    static const std::vector<std::string>& Opened() { return s_opened; }
    static void Reset();

private:
    static bool IsHttps(const std::string& url);
    static inline std::vector<std::string> s_allowed;
    static inline std::vector<std::string> s_opened;
};

}  // namespace tr
