// The game's language: every label of every scene from the string table, the stored choice, and the
// settings pop-up's language switch changing the open screen at once and for the next start.
#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Strings.h"
#include "tests/support/GameDriver.h"

namespace {

using tr::Strings;

// An object that isn't in the dump gives a text with its path, so the comparison fails with a
// readable message. An object that is there must have a text field.
std::string Text(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json o = TestGame::Object(dump, path);
    return o.is_null() ? "<no " + path + ">" : o["text"].get<std::string>();
}

// The table's text of key with each placeholder standing for any value.
bool FromTable(const std::string& code, const std::string& key, const std::string& text) {
    const std::string raw = Strings::Raw(code, key);
    // An empty entry never counts as a match; without this line its empty pattern would accept an
    // empty label.
    if (raw.empty()) return false;
    // Escapes the regex characters but leaves braces alone, since the next step looks for them.
    // "{n}/3 (max)" becomes "{n}/3 \(max\)" and then ".+/3 \(max\)". In the other order the ".+"
    // itself would be escaped and match just those two characters.
    std::string pattern = std::regex_replace(raw, std::regex(R"([.^$|()\[\]*+?\\])"), R"(\$&)");
    pattern = std::regex_replace(pattern, std::regex(R"(\{[A-Za-z]+\})"), ".+");
    return std::regex_match(text, std::regex(pattern));
}

// Looks through all languages for exactly this text. Placeholders are not filled in here, unlike
// in FromTable.
bool AnyTableHas(const std::string& text) {
    for (const std::string& code : Strings::Languages())
        for (const std::string& key : Strings::Keys(code))
            if (Strings::Raw(code, key) == text) return true;
    return false;
}

// Spelled as the game reports them, because each code is both passed as the stored choice and
// compared with the current language.
const char* const kLanguages[] = {"en", "de", "fr", "es", "pt-BR", "ru"};

}  // namespace

TEST(Language, EveryLabelOfEveryScreenIsTheTablesTextInTheLanguageChosen) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* script;
    } screens[] = {
        {"splash", {"--start-scene", "Splash"}, "frames 2\n"},
        {"home", {"--start-scene", "Home", "--clock", "2026-01-01T10:00:00"}, "wait 2\n"},
        {"map", {"--start-scene", "Map"}, "frames 2\n"},
        {"room", {"--start-scene", "Room", "--room", "1"}, "frames 2\n"},
    };
    for (const char* code : kLanguages) {
        for (const auto& s : screens) {
            // A new game for each pair of language and screen, so the language is in place before
            // the scene starts and no earlier switch can help.
            TestGame g;
            g.firstPlay = std::string(s.name) == "room";  // the tutorial's labels too
            std::vector<std::string> args = s.args;
            args.insert(args.end(), {"--ads", "off", "--pref-string", std::string("Language=") + code});
            ASSERT_TRUE(g.Start(args)) << g.error;
            ASSERT_EQ(g.Run(s.script), 0) << g.error;
            const nlohmann::json d = g.Dump();
            // Fatal, since in the wrong language nearly each label after it would fail too and
            // hide the cause.
            ASSERT_EQ(d["language"]["current"], code);
            int keyed = 0;
            for (const auto& o : d["objects"]) {
                if (!o.contains("engine.Text")) continue;
                const std::string text = o["text"], key = o["engine.Text"]["key"];
                const std::string where =
                    std::string(code) + " " + s.name + " " + o["path"].get<std::string>();
                // A label with a key must match that key's text in the chosen language. One
                // without a key has its text set by the game and gets the looser check below.
                if (!key.empty()) {
                    ++keyed;
                    EXPECT_TRUE(FromTable(code, key, text)) << where << ": \"" << text << "\" is not " << key;
                } else {
                    // Counts and times the game writes itself, or a text it took from a table.
                    EXPECT_TRUE(std::regex_match(text, std::regex(R"([0-9:/ ]*)")) || AnyTableHas(text))
                        << where << ": \"" << text << "\" is not from the string table";
                }
            }
            // Without this, a scene that showed no keyed label at all would pass.
            EXPECT_GT(keyed, 0) << code << " " << s.name;
        }
    }
}

// Steps through the choices in one game, then starts a second one on the same preferences file and
// steps back. Each dump is a snapshot, so it has to be taken again after each run before anything
// is compared.
TEST(Language, TheSettingsSwitchChangesTheOpenScreenAtOnceAndIsKeptForTheNextStart) {
    const std::string settings = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/";
    const std::string play = "Canvas/ButtonPlay/Label", title = settings + "HeaderHolder/TextHeader";
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home", "--ads", "off"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\ntap-object Canvas/ButtonSettings\nwait 1\n"), 0) << g.error;
    nlohmann::json d = g.Dump();
    EXPECT_EQ(d["language"]["current"], "en") << "headless, the device names no language";
    EXPECT_EQ(Text(d, settings + "btnLanguage/Label"), "Automatic");
    // Automatic, English, German: each step is stored and shown at once, the pop-up staying open.
    ASSERT_EQ(g.Run("tap-object " + settings + "btnLanguageNext\nframes 1\n"), 0) << g.error;
    d = g.Dump();
    EXPECT_EQ(d["prefs"]["strings"]["Language"], "en");
    EXPECT_EQ(Text(d, settings + "btnLanguage/Label"), "English");
    ASSERT_EQ(g.Run("tap-object " + settings + "btnLanguage\nframes 1\n"), 0) << g.error;
    d = g.Dump();
    EXPECT_EQ(d["prefs"]["strings"]["Language"], "de");
    EXPECT_EQ(d["language"]["current"], "de");
    EXPECT_EQ(Text(d, settings + "btnLanguage/Label"), "Deutsch");
    EXPECT_EQ(Text(d, title), "Einstellungen");
    // The play button lies outside the pop-up, so this shows that the scene behind it changed as
    // well.
    EXPECT_EQ(Text(d, play), "SPIELEN");
    EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], "PopUpSettings");
    // The first game is ended before the second opens its preferences file.
    g.Finish();

    TestGame again;
    again.prefsPath = g.prefsPath;
    ASSERT_TRUE(again.Start({"--start-scene", "Home", "--ads", "off", "--prefs", g.prefsPath}))
        << again.error;
    ASSERT_EQ(again.Run("frames 2\ntap-object Canvas/ButtonSettings\nwait 1\n"), 0) << again.error;
    d = again.Dump();
    // Nothing has switched the language in this game, so the German text can come just from the
    // stored choice.
    EXPECT_EQ(Text(d, play), "SPIELEN");
    // Back twice: English, then automatic again, which forgets the choice.
    ASSERT_EQ(again.Run("tap-object " + settings + "btnLanguagePrevious\nframes 1\ntap-object " + settings +
                        "btnLanguagePrevious\nframes 1\n"),
              0)
        << again.error;
    d = again.Dump();
    // Automatic is stored as no entry at all, not as an empty one.
    EXPECT_FALSE(d["prefs"]["strings"].contains("Language"));
    EXPECT_EQ(Text(d, settings + "btnLanguage/Label"), "Automatic");
    EXPECT_EQ(Text(d, play), "PLAY");
}

TEST(Language, AStoredLanguageTheGameDoesNotHaveIsKeptButTheDevicesIsUsed) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home", "--ads", "off", "--pref-string", "Language=tlh"}))
        << g.error;
    ASSERT_EQ(g.Run("frames 2\n"), 0) << g.error;
    const nlohmann::json d = g.Dump();
    EXPECT_EQ(d["language"]["current"], "en");
    // Falling back must not overwrite the stored code, even though another language is in use.
    EXPECT_EQ(d["prefs"]["strings"]["Language"], "tlh");
    // The log has to mention the code in quotes, so the fallback does not pass silently.
    bool logged = false;
    for (const auto& l : d["log"])
        logged = logged || l.get<std::string>().find("\"tlh\"") != std::string::npos;
    EXPECT_TRUE(logged);
}
