// JSON text read into nlohmann::json the quick way when it is plain (what the game's own data files are:
// no \u escapes, numbers that fit), and by nlohmann's own parser otherwise, so the value (or the error)
// is always the one nlohmann::json::parse gives. nlohmann's reader goes a character at a time through
// its input adapter, which costs a slow phone's page milliseconds for each data file at start.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tr {

// As nlohmann::json::parse(text): throws its parse_error for text that is not JSON.
nlohmann::json ParseJson(const std::string& text);

// As nlohmann::json::parse(text, nullptr, false): a discarded value for text that is not JSON.
nlohmann::json ParseJsonOrDiscarded(const std::string& text);

// The quick reader alone: false (out untouched) for text that is not plain JSON, which the two above
// then leave to nlohmann.
bool ParsePlainJson(const std::string& text, nlohmann::json* out);

}  // namespace tr
