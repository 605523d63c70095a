// The quick JSON reader gives exactly what nlohmann's parser gives (the same values of the same types,
// the same failures) for every data file the game ships and for text at the edges of the grammar, and
// takes only what it is sure of.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/JsonText.h"

namespace {

using nlohmann::json;

// Equal values and, for numbers, the same kind (whole, unsigned, floating).
bool Same(const json& a, const json& b) {
    // Needed because nlohmann's == converts between number kinds: 1 and 1.0 compare equal there,
    // but here they must differ.
    if (a.type() != b.type()) return false;
    // The types already match, so b is discarded too: both parsers refused the text, which counts
    // as agreement.
    if (a.is_discarded()) return true;
    if (a.is_object()) {
        // Keys are unique within an object, so with equal sizes it is enough to look up a's keys
        // in b; b cannot hold an extra one.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !Same(it.value(), b.at(it.key()))) return false;
        return true;
    }
    if (a.is_array()) {
        // Checked before the loop, because indexing a const array past its end is undefined.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    // The second half is for floats that are not equal to themselves (NaN): they match when both
    // are written out as the same text.
    return a == b || (a.is_number_float() && a.dump() == b.dump());
}

// Runs one text through all three of our readers, with nlohmann's result as the reference.
// ParseJsonOrDiscarded must agree on success and on failure, ParsePlainJson may decline a text but
// must be right when it accepts, and ParseJson must throw where the reference fails.
void ExpectAsNlohmann(const std::string& text) {
    // Cut to 200 bytes so that a failure in a large data file does not print all of it.
    SCOPED_TRACE(text.size() < 200 ? text : text.substr(0, 200));
    // The last argument turns exceptions off: bad text comes back as a discarded value that Same
    // can compare.
    const json theirs = json::parse(text, nullptr, false);
    const json ours = tr::ParseJsonOrDiscarded(text);
    EXPECT_TRUE(Same(ours, theirs)) << ours.dump() << " vs " << theirs.dump();
    json plain;
    // what the quick reader takes, it takes right
    if (tr::ParsePlainJson(text, &plain)) {
        EXPECT_TRUE(Same(plain, theirs)) << plain.dump();
    }
    if (theirs.is_discarded()) {
        // The base exception type is expected because failures differ in kind: "[1,]" is a syntax
        // error, while "1e400" is a number out of range.
        EXPECT_THROW(tr::ParseJson(text), json::exception);
    }
}

TEST(JsonText, EveryShippedDataFileReadsAsNlohmannReadsItAndQuickly) {
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(TR_ASSETS_DIR)) {
        if (e.path().extension() != ".json") continue;
        // Binary mode keeps the bytes exactly as they are on disk.
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ExpectAsNlohmann(text.str());
        json plain;
        EXPECT_TRUE(tr::ParsePlainJson(text.str(), &plain) || text.str().find("\\u") != std::string::npos)
            << e.path() << " is plain but was left to nlohmann";
        ++files;
    }
    // Guards against a wrong or nearly empty folder, where the loop would pass with little or
    // nothing compared.
    EXPECT_GT(files, 10);
}

TEST(JsonText, TextAtTheEdgesOfTheGrammarReadsAsNlohmannReadsIt) {
    // No expected results are listed, as nlohmann decides each one, so a new case needs only its
    // text. The integers sit on both sides of the 64-bit limits: 18446744073709551615 still fits
    // unsigned, one more becomes a float. The text with a NUL inside gives its length, 8, since
    // the string would otherwise end at the NUL. The byte sequences include UTF-8 that must be
    // refused: overlong forms (C0 AF), a surrogate (ED A0 80), a code point above U+10FFFF (F4 90
    // 80 80) and a character cut short (C3).
    for (const std::string& text :
         std::vector<std::string>{"",
                                  " ",
                                  "{}",
                                  "[]",
                                  " [ ] ",
                                  "{\"a\":1,\"a\":2}",
                                  "[1,]",
                                  "[,1]",
                                  "{\"a\":1,}",
                                  "{,}",
                                  "{\"a\"}",
                                  "{1:2}",
                                  "[1 2]",
                                  "[1]x",
                                  "[1] ",
                                  "\xEF\xBB\xBF[1]",
                                  "true",
                                  "tru",
                                  "nul",
                                  "falsey",
                                  "0",
                                  "-0",
                                  "01",
                                  "-",
                                  "1.",
                                  ".5",
                                  "1e",
                                  "1e+",
                                  "1E-2",
                                  "-1.5e3",
                                  "+1",
                                  "1.0",
                                  "0.1",
                                  "3.4028235e38",
                                  "1e400",
                                  "-1e-400",
                                  "18446744073709551615",
                                  "18446744073709551616",
                                  "-9223372036854775808",
                                  "-9223372036854775809",
                                  "123456789012345678901234567890",
                                  "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"",
                                  "\"\\x\"",
                                  "\"\\u0041\"",
                                  "\"\\ud83d\\ude00\"",
                                  "\"\\ud83d\"",
                                  "\"tab\there\"",
                                  std::string("\"nul\0in\"", 8),
                                  "\"unterminated",
                                  "\"caf\xC3\xA9\"",
                                  "\"\xD0\x9F\xD1\x80\xD0\xB8\"",
                                  "\"\xE2\x82\xAC \xF0\x9F\x98\x80\"",
                                  "\"\xC0\xAF\"",
                                  "\"\xC3\"",
                                  "\"\xED\xA0\x80\"",
                                  "\"\xF4\x90\x80\x80\"",
                                  "\"\xE0\x80\xAF\"",
                                  "\"\x80\"",
                                  "\"\xFF\"",
                                  std::string(300, '[') + std::string(300, ']'),
                                  "[[[[1]]]]",
                                  "{\"scenes\": {\"Home\": [[\"ui/a.svg\", 0, 150.5, 500, 170]]}}"})
        ExpectAsNlohmann(text);
}

}  // namespace
