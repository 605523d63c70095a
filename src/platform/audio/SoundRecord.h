// Every sound the game started, by the name of its source's object, in order: the state dump's "sounds".
// It starts over with the engine (Engine::Shutdown).
#pragma once

#include <string>
#include <vector>

namespace tr {

class SoundRecord {
public:
    static void Add(const std::string& source) { s_played.push_back(source); }
    static const std::vector<std::string>& Played() { return s_played; }
    static void Reset() { s_played.clear(); }

private:
    static inline std::vector<std::string> s_played;
};

}  // namespace tr
