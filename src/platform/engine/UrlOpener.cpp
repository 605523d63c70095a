/*
 * Opens web addresses through the backend, limited to those registered beforehand with Allow.
 * Allow and Open both run the same https check, and Open then looks for the exact string in the
 * allowed list. Addresses that pass are recorded for the state dump, and Reset clears both lists.
 */
#include "platform/engine/UrlOpener.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace tr {

bool UrlOpener::IsHttps(const std::string& url) {
    if (url.size() <= 8 || url.compare(0, 8, "https://") != 0) return false;
    // Spaces, quotes and control characters have no place in a store address.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters without this cast.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`';
    });
}

bool UrlOpener::Allow(const std::string& url) {
    if (!IsHttps(url)) {
        Log::Warning("UrlOpener: not an https address, never opened: " + url);
        return false;
    }
    if (std::find(s_allowed.begin(), s_allowed.end(), url) == s_allowed.end()) s_allowed.push_back(url);
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsHttps(url)) {
        Log::Warning("UrlOpener: refused to open what is not a plain https address: " + url);
        return false;
    }
    if (std::find(s_allowed.begin(), s_allowed.end(), url) == s_allowed.end()) {
        Log::Warning("UrlOpener: refused to open an address that is not a store page of this build: " + url);
        return false;
    }
    // Recorded before the backend is asked, so a failed opening still appears in the list and Open
    // still returns true.
    s_opened.push_back(url);
    IBackend* b = Engine::Get().Backend();
    std::string error;
    if (b && !b->OpenUrl(url, &error)) Log::Warning("UrlOpener: could not open " + url + ": " + error);
    return true;
}

void UrlOpener::Reset() {
    s_allowed.clear();
    s_opened.clear();
}

}  // namespace tr
