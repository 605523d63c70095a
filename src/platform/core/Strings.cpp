/*
 * Loads one text table per language and answers look-ups from them. Load reads the list of codes,
 * has ParseTable turn each language's file into a table, then settles the current language. Get
 * searches that language and then English, and passes the text it finds through Fill. Match uses
 * none of the loaded state: it chooses among the codes it is given. The tables and the current
 * code are shared by the whole program, and loading another folder replaces them all.
 */
#include "platform/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/FileText.h"
#include "platform/core/Log.h"

namespace tr {

namespace {

bool ReadFile(const std::filesystem::path& p, std::string* out) {
    return ReadWholeFile(p.string(), out);
}

// "de_DE.UTF-8" and "DE-de" both read as "de-de"; the part after a dot or an at sign is dropped.
std::string Normalised(std::string_view tag) {
    std::string s;
    for (char c : tag) {
        if (c == '.' || c == '@') break;
        s += c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Without a hyphen, find gives npos and the whole tag is kept: "pt-br" gives "pt", "fr" gives
// "fr".
std::string Primary(const std::string& normalised) {
    return normalised.substr(0, normalised.find('-'));
}

}  // namespace

bool Strings::ParseTable(const std::string& json, Table* out, std::string* error) {
    // The false argument turns exceptions off, so malformed JSON comes back as a discarded value
    // and is reported through error.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        *error = "not a JSON object";
        return false;
    }
    // Cleared only once the text is known to be an object. A failure further down leaves the
    // entries read so far in out, so use the table only when the result is true; Load parses into
    // a fresh one for each language.
    out->clear();
    for (auto& [key, value] : j.items()) {
        if (!value.is_string()) {
            *error = "\"" + key + "\" is not a text";
            return false;
        }
        (*out)[key] = value.get<std::string>();
    }
    return true;
}

void Strings::Load(const std::string& assetsDir) {
    // A folder that yielded no table at all is read again on the next call.
    if (assetsDir == s_loadedFrom && !s_tables.empty()) return;
    // Copied before Reset, which puts the current language back to English. SetCurrent at the end
    // restores the choice if the new folder has that language.
    const std::string keep = s_current;
    Reset();
    s_loadedFrom = assetsDir;
    const std::filesystem::path dir = std::filesystem::path(assetsDir) / "locale";
    std::vector<std::string> listed;
    std::string text;
    if (ReadFile(dir / "languages.json", &text)) {
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_array())
            for (auto& c : j)
                if (c.is_string()) listed.push_back(c.get<std::string>());
    }
    if (listed.empty()) Log::Warning("locale: no list of languages in " + (dir / "languages.json").string());
    // English is the fallback for Get, so it is loaded even when the list leaves it out or could
    // not be read.
    if (std::find(listed.begin(), listed.end(), kEnglish) == listed.end())
        listed.insert(listed.begin(), kEnglish);
    for (const std::string& code : listed) {
        const std::filesystem::path file = dir / (code + ".json");
        Table table;
        std::string error;
        if (!ReadFile(file, &text)) {
            Log::Warning("locale: cannot read " + file.string());
            continue;
        }
        if (!ParseTable(text, &table, &error)) {
            Log::Warning("locale: " + file.string() + ": " + error);
            continue;
        }
        s_tables[code] = std::move(table);
        // Added only after the table is stored, so Languages offers no code whose file failed to
        // load.
        s_codes.push_back(code);
    }
    SetCurrent(keep);
}

bool Strings::Has(const std::string& code) {
    return s_tables.count(code) != 0;
}

void Strings::SetCurrent(const std::string& code) {
    s_current = Has(code) ? code : kEnglish;
}

std::string Strings::Fill(std::string_view text, const TextArgs& args) {
    if (args.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            // With n = 3, "Day {n}" becomes "Day 3". An inserted value is not scanned again, so
            // braces inside it stay as text.
            const size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view name = text.substr(i + 1, close - i - 1);
                auto it =
                    std::find_if(args.begin(), args.end(), [&](const auto& a) { return a.first == name; });
                if (it != args.end()) {
                    out += it->second;
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unmatched brace is copied alone and the scan goes on just after it, so a placeholder
        // further in is still found: "{a{n}}" with n = 3 gives "{a3}".
        out += text[i++];
    }
    return out;
}

std::string Strings::Get(std::string_view key, const TextArgs& args) {
    const std::string k(key);
    for (const char* code : {s_current.c_str(), kEnglish}) {
        auto t = s_tables.find(code);
        if (t == s_tables.end()) continue;
        auto it = t->second.find(k);
        // A key that is present counts as found even if its text is blank; only a missing key
        // moves on to English.
        if (it != t->second.end()) return Fill(it->second, args);
    }
    return k;
}

std::string Strings::Raw(const std::string& code, std::string_view key) {
    auto t = s_tables.find(code);
    if (t == s_tables.end()) return "";
    auto it = t->second.find(std::string(key));
    return it == t->second.end() ? "" : it->second;
}

std::vector<std::string> Strings::Keys(const std::string& code) {
    std::vector<std::string> keys;
    auto t = s_tables.find(code);
    if (t != s_tables.end())
        for (const auto& [k, v] : t->second) keys.push_back(k);
    // The table is unordered, so sorting gives callers a stable order.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string Strings::Match(const std::vector<std::string>& preferred, const std::vector<std::string>& have) {
    for (const std::string& want : preferred) {
        const std::string w = Normalised(want);
        // "C" and "POSIX" are system locales that name no language; "C.UTF-8" is also reduced to
        // "c" and skipped.
        if (w.empty() || w == "c" || w == "posix") continue;
        for (const std::string& code : have)
            if (Normalised(code) == w) return code;
        // Tried before the next preference, so an earlier language in another region beats a later
        // exact match: "de-AT", "fr" against "en", "fr", "de" gives "de". The code is returned as
        // spelled in have.
        for (const std::string& code : have)
            if (Primary(Normalised(code)) == Primary(w)) return code;
    }
    return kEnglish;
}

nlohmann::json Strings::Dump() {
    return {{"current", s_current}, {"languages", s_codes}};
}

void Strings::Reset() {
    s_loadedFrom.clear();
    s_codes.clear();
    s_tables.clear();
    s_current = kEnglish;
}

}  // namespace tr
