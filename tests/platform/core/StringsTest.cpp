// The string tables: every language complete and matching English, the device's languages matched to
// ours, placeholders filled, and a broken table left out without losing the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace {

using tr::Strings;

// A multiset ignores order but keeps counts, so a translation may move its placeholders about, as
// from "{n} of {all}" to "{all}: {n}", but a text that uses {n} twice does not equal one that uses
// it once.
std::multiset<std::string> Matches(const std::string& text, const std::regex& re) {
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

class StringsTest : public ::testing::Test {
protected:
    // The tables and the log are static state shared by the whole process, so both are emptied
    // first: the tests below check the log's lines, which must come from their own load alone.
    void SetUp() override {
        Strings::Reset();
        tr::Log::Reset();
    }
    void TearDown() override { Strings::Reset(); }
};

TEST_F(StringsTest, EveryLanguageHasEveryEnglishKeyWithTheSamePlaceholdersAndTags) {
    Strings::Load(TR_ASSETS_DIR);
    const std::vector<std::string> expected = {"en", "de", "fr", "es", "pt-BR", "ru"};
    // The order counts as well as the names. This is an ASSERT because the loops below would
    // otherwise pass over a language that did not load.
    ASSERT_EQ(Strings::Languages(), expected) << "a table is missing or unreadable";
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(tr::Log::Lines().empty()) << tr::Log::Lines().front();
    // A tag is matched with its value, so <size=20> turned into <size=30> in a translation fails
    // as surely as a lost closing tag.
    const std::regex placeholder(R"(\{[A-Za-z]+\})"), tag(R"(</?[a-z]+(=[^>]*)?>)");
    const std::vector<std::string> english = Strings::Keys("en");
    for (const std::string& code : Strings::Languages()) {
        EXPECT_EQ(Strings::Keys(code), english) << code << " has other keys than English";
        for (const std::string& key : english) {
            const std::string text = Strings::Raw(code, key), en = Strings::Raw("en", key);
            EXPECT_FALSE(text.empty()) << code << " " << key;
            EXPECT_EQ(Matches(text, placeholder), Matches(en, placeholder))
                << code << " " << key << ": " << text;
            EXPECT_EQ(Matches(text, tag), Matches(en, tag)) << code << " " << key << ": " << text;
        }
        EXPECT_FALSE(Strings::Raw(code, "language.name").empty()) << code;
    }
}

TEST_F(StringsTest, TheDevicesFirstLanguageWeHaveWinsElseEnglish) {
    const std::vector<std::string> have = {"en", "de", "fr", "es", "pt-BR", "ru"};
    const struct {
        std::vector<std::string> device;
        std::string picked;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"de_AT.UTF-8"}, "de"},
        {{"fr_FR@euro"}, "fr"},
        {{"pt-BR"}, "pt-BR"},
        {{"pt_br"}, "pt-BR"},
        {{"pt-PT"}, "pt-BR"},  // the one Portuguese we have
        {{"zh-CN", "it", "es-MX", "fr"}, "es"},
        {{"EN-gb", "ru"}, "en"},
        {{"C", "POSIX", "ru-RU"}, "ru"},
        {{"ja"}, "en"},
        {{}, "en"},
        {{""}, "en"},
    };
    // The device's order decides before closeness does: of zh-CN, it, es-MX and fr the answer is
    // es, although fr is an exact match further down.
    for (const auto& c : cases) {
        std::string list;
        for (const auto& d : c.device) list += d + " ";
        EXPECT_EQ(Strings::Match(c.device, have), c.picked) << list;
    }
}

TEST_F(StringsTest, PlaceholdersAreFilledByName) {
    // A name with no argument and a brace that is not closed stay as written, while "{}" is looked
    // up under the empty name like any other.
    const struct {
        const char* text;
        tr::TextArgs args;
        const char* filled;
    } cases[] = {
        {"Day {n}", {{"n", "3"}}, "Day 3"}, {"{n} of {all}", {{"all", "9"}, {"n", "4"}}, "4 of 9"},
        {"{n}{n}", {{"n", "7"}}, "77"},     {"Day {m}", {{"n", "3"}}, "Day {m}"},
        {"a {n", {{"n", "3"}}, "a {n"},     {"{}", {{"", "x"}}, "x"},
        {"no braces", {}, "no braces"},
    };
    for (const auto& c : cases) EXPECT_EQ(Strings::Fill(c.text, c.args), c.filled) << c.text;
}

TEST_F(StringsTest, ABrokenTableIsLeftOutAndAMissingTextFallsBackToEnglishThenToItsKey) {
    const auto dir = std::filesystem::temp_directory_path() / ("tr-strings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "locale");
    auto write = [&](const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so each file is complete
        // before Load reads it.
        std::ofstream(dir / "locale" / name) << text;
    };
    // The list names xx, which gets no file; below, fr holds a number where a text belongs and es
    // is not JSON. Lacking a key is milder: de has no "b" and still loads, without a log line.
    write("languages.json", R"(["en", "de", "fr", "es", "xx"])");
    write("en.json", R"({"a": "One", "b": "Two {n}"})");
    write("de.json", R"({"a": "Eins"})");
    write("fr.json", R"({"a": "Un", "b": 2})");
    write("es.json", R"(not json)");
    Strings::Load(dir.string());
    EXPECT_EQ(Strings::Languages(), (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(tr::Log::Lines().size(), 3u) << "fr, es and xx each named in the log";
    Strings::SetCurrent("de");
    EXPECT_EQ(Strings::Get("a"), "Eins");
    // German has no "b", so the English "Two {n}" is taken and then filled like any other text.
    EXPECT_EQ(Strings::Get("b", {{"n", "2"}}), "Two 2");
    EXPECT_EQ(Strings::Get("c"), "c");
    // The current language was de, so this also shows that choosing a table that was left out goes
    // to English and does not keep the previous choice.
    Strings::SetCurrent("fr");
    EXPECT_EQ(Strings::Current(), "en");
    std::filesystem::remove_all(dir);
}

}  // namespace
