// The stored form of the preference store, shared by every backend's store (the file on a desktop, the
// browser's local storage): one JSON object {"version":1,"ints":{...},"strings":{...}}.
// Reading never throws and never trusts the text: size, nesting, numbers and UTF-8 are all checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tr {

struct PreferenceData {
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::string> strings;
    bool operator==(const PreferenceData&) const = default;
};

// Our own files are a few hundred bytes; anything past this is not ours and is not read into memory.
inline constexpr size_t kMaxPreferenceBytes = 1 << 20;

// Reads stored text into *out; the reason in plain words when the text is not a store of ours
// (*out is then left empty).
std::optional<std::string> ParsePreferences(std::string_view text, PreferenceData* out);
// The stored text of data; invalid UTF-8 in a key or value is written as U+FFFD.
std::string FormatPreferences(const PreferenceData& data);
// True when text is well-formed UTF-8 (what a stored string must be).
bool IsValidUtf8(std::string_view text);

}  // namespace tr
