// The player-visible texts in every language the game ships: assets/locale/languages.json lists the
// language codes in the order the settings offer them, assets/locale/<code>.json holds one flat table of
// key -> text per language ("pause.title": "Paused", "reward.day": "Day {n}"). Read once at start; a text
// missing from a language falls back to English, and one missing from English reads as its key.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tr {

// The values that fill a text's "{name}" placeholders.
using TextArgs = std::vector<std::pair<std::string, std::string>>;

class Strings {
public:
    static constexpr const char* kEnglish = "en";

    // Reads every language under assetsDir/locale (again only when the folder is another one). A table
    // that cannot be read or is not a flat object of texts is left out with a warning in the log.
    static void Load(const std::string& assetsDir);
    // One table from its JSON text; false with the reason when it is not a flat object of strings.
    static bool ParseTable(const std::string& json, std::unordered_map<std::string, std::string>* out,
                           std::string* error);

    // The codes read, English first, in the order languages.json gives.
    static const std::vector<std::string>& Languages() { return s_codes; }
    static bool Has(const std::string& code);
    static const std::string& Current() { return s_current; }
    // Switches every later look-up to code; an unknown code means English.
    static void SetCurrent(const std::string& code);

    // The text of key in the current language, placeholders filled.
    static std::string Get(std::string_view key, const TextArgs& args = {});
    // The text of key in one language, placeholders left as they are ("" when it has none).
    static std::string Raw(const std::string& code, std::string_view key);
    // Every key of one language's table.
    static std::vector<std::string> Keys(const std::string& code);
    // "{n}" -> the value of "n"; a placeholder without a value stays as written.
    static std::string Fill(std::string_view text, const TextArgs& args);

    // The first of the device's preferred languages ("de-AT", "pt_BR", "fr") the game has: the exact
    // code, else the same language in another region; English when none is.
    static std::string Match(const std::vector<std::string>& preferred, const std::vector<std::string>& have);

    static nlohmann::json Dump();
    static void Reset();  // nothing loaded, English (tests)

private:
    using Table = std::unordered_map<std::string, std::string>;
    static inline std::string s_loadedFrom;
    static inline std::vector<std::string> s_codes;
    static inline std::unordered_map<std::string, Table> s_tables;
    static inline std::string s_current = kEnglish;
};

// The text of key in the current language (Strings::Get).
inline std::string Tr(std::string_view key, const TextArgs& args = {}) {
    return Strings::Get(key, args);
}

}  // namespace tr
