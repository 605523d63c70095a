// The rate prompt through real taps: stars, the store page, declining, and the checked URL opener.
#include <gtest/gtest.h>

#include <algorithm>

#include "engagement/StoreSettings.h"
#include "platform/core/Log.h"
#include "platform/engine/UrlOpener.h"
#include "tests/support/GameDriver.h"

namespace {

// These tests bring up the rate prompt by setting the start counter to a due value, answer it with
// taps, and read the stars, preferences and opened addresses from the dump. Each answer must also
// hold on a later start, so the first game is finished and a second one is started on the same
// preference file. The last test calls the URL opener directly while a game is running, since the
// addresses it opened are read from that game's dump.
const char* kPopUp = "Canvas/PopUps/PopUpRate";
const char* kStars = "PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG";

// The star's picture inside its background, for 3 ".../StarBG3/Star3". Taps go to the background,
// which has the click handler; this inner picture shows whether the star is lit.
std::string StarPath(int n) {
    return std::string("Canvas/PopUps/PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG") +
           std::to_string(n) + "/Star" + std::to_string(n);
}

std::string TapStar(int n) {
    return std::string("tap-object ") + kStars + std::to_string(n) + "\n";
}

bool Active(const nlohmann::json& d, const std::string& path) {
    auto o = TestGame::Object(d, path);
    return !o.is_null() && o["active"].get<bool>();
}

int LitStars(const nlohmann::json& d) {
    int lit = 0;
    // Counts the enabled star pictures without telling which ones they are.
    for (int n = 1; n <= 5; ++n) lit += TestGame::Object(d, StarPath(n))["imageEnabled"].get<bool>() ? 1 : 0;
    return lit;
}

// A home screen on a start where the prompt is due; the prompt opens and settles.
bool StartWithPrompt(TestGame& g, const std::string& prefs) {
    // The order matters: the dump is read only once the game has started and the wait has run.
    return g.Start({"--prefs", prefs, "--start-scene", "Home", "--pref-int", "appStartedNumber=6"}) &&
           g.Run("wait 0.5\n") == 0 && Active(g.Dump(), kPopUp);
}

// A later start with the counter due again: the prompt stays shut once answered.
void ExpectNeverAgain(const std::string& prefs) {
    // The game that answered must be finished first, as this one opens its preference file. The
    // counter is set again to 12, so only the stored answer can keep the prompt shut.
    TestGame again;
    ASSERT_TRUE(
        again.Start({"--prefs", prefs, "--start-scene", "Home", "--pref-int", "appStartedNumber=12"}));
    ASSERT_EQ(again.Run("wait 0.5\n"), 0);
    auto d = again.Dump();
    EXPECT_FALSE(Active(d, kPopUp));
    EXPECT_EQ(d["prefs"]["ints"]["appStartedNumber"], 12) << "the counter is not even read";
}

}  // namespace

TEST(Rate, StarsLightTheChoiceAndOnlyFourOrFiveOpenTheStorePage) {
    struct Case {
        int stars;
        bool opens;
    };
    // 3 and 4 stand on either side of the limit for opening the store page.
    for (const Case& c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        TestGame g;
        std::string prefs = g.outDir + "/rate.json";
        ASSERT_TRUE(StartWithPrompt(g, prefs)) << g.error;
        ASSERT_EQ(g.Run(TapStar(c.stars)), 0) << g.error;
        // Taken straight after the tap: the answer is stored and the page opened before the prompt
        // begins to close.
        auto d = g.Dump();
        EXPECT_EQ(LitStars(d), c.stars);
        EXPECT_EQ(d["prefs"]["ints"]["alreadyRated"], 1);
        auto opened = d["openedUrls"].get<std::vector<std::string>>();
        // Whole lists are compared, so a page opened twice fails as well.
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{StoreSettings::rateUrlAndroid}
                                  : std::vector<std::string>{})
            << c.stars << " stars";
        // Still up just under half a second after the tap, closing just after.
        ASSERT_EQ(g.Run("wait 0.45\n"), 0);
        EXPECT_EQ(g.Dump()["statics"]["MenuManager"]["activeMenu"], "PopUpRate") << c.stars;
        // 0.45 and 0.1 seconds make 0.55, just past the half second.
        ASSERT_EQ(g.Run("wait 0.1\n"), 0);
        EXPECT_EQ(g.Dump()["statics"]["MenuManager"]["activeMenu"], "") << c.stars;
        // The menu is no longer the active one as soon as closing begins, but its object stays
        // active until it has departed, hence the further wait.
        ASSERT_EQ(g.Run("wait 0.5\n"), 0);
        EXPECT_FALSE(Active(g.Dump(), kPopUp));
        g.Finish();
        ExpectNeverAgain(prefs);
    }
}

TEST(Rate, ASecondStarWhileTheFirstIsHandledDoesNothing) {
    TestGame g;
    ASSERT_TRUE(StartWithPrompt(g, g.outDir + "/rate.json")) << g.error;
    // Both taps are in one script, so the second comes before the prompt closes. Star 5 would
    // light five stars and open the page; two lit stars and no address show it was ignored.
    ASSERT_EQ(g.Run(TapStar(2) + TapStar(5)), 0) << g.error;
    auto d = g.Dump();
    EXPECT_EQ(LitStars(d), 2);
    EXPECT_TRUE(d["openedUrls"].empty());
}

TEST(Rate, DecliningClosesAtOnceAndIsRemembered) {
    TestGame g;
    std::string prefs = g.outDir + "/rate.json";
    ASSERT_TRUE(StartWithPrompt(g, prefs)) << g.error;
    ASSERT_EQ(g.Run("tap-object PopUpRate/AnimationHolder/Body/btnNoThanks\n"), 0) << g.error;
    auto d = g.Dump();
    // No wait before this check: declining skips the half second that a star leaves the prompt up.
    EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], "");
    EXPECT_EQ(d["prefs"]["ints"]["alreadyRated"], 1);
    EXPECT_EQ(LitStars(d), 0);
    EXPECT_EQ(TestGame::Object(d, "Canvas/PopUps/PopUpRate/AnimationHolder/Body/btnNoThanks")["onClick"],
              "Rate.NoThanks");
    EXPECT_EQ(TestGame::Object(d, std::string("Canvas/PopUps/") + kStars + "3")["onClick"],
              "Rate.RateClicked(3)");
    EXPECT_TRUE(d["openedUrls"].empty());
    g.Finish();
    ExpectNeverAgain(prefs);
}

TEST(Rate, TheOpenerTakesOnlyTheBuildsStorePagesOverHttps) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home"})) << g.error;
    std::string store = StoreSettings::rateUrlAndroid;
    // Searching from position 0 backwards tests the beginning only. The plain http case below
    // relies on it, as it cuts off the five letters of "https" and puts "http" in their place.
    ASSERT_EQ(store.rfind("https://", 0), 0u) << "the build's store page must be https";
    struct Case {
        std::string url;
        bool opens;
        const char* why;
    };
    // The last column is a part of the expected log line. A well-formed https address that merely
    // begins with the store page is still refused, so the whole address has to match.
    const Case cases[] = {
        {store, true, ""},
        {StoreSettings::rateUrlIOS, true, ""},
        {"http" + store.substr(5), false, "plain https"},
        {"https://example.com/store", false, "not a store page"},
        {store + "&x=1", false, "not a store page"},
        {store + "; rm -rf ~", false, "plain https"},
        {"file:///etc/passwd", false, "plain https"},
        {"", false, "plain https"},
    };
    for (const Case& c : cases) {
        // Each refusal must add exactly one line, which also makes sure that the last line read
        // below belongs to this address.
        size_t logBefore = tr::Log::Lines().size();
        EXPECT_EQ(tr::UrlOpener::Open(c.url), c.opens) << c.url;
        if (!c.opens) {
            ASSERT_EQ(tr::Log::Lines().size(), logBefore + 1) << c.url;
            EXPECT_NE(tr::Log::Lines().back().find(c.why), std::string::npos) << tr::Log::Lines().back();
        }
    }
    // Over all the cases only the two store pages were opened, in the order they were asked for.
    EXPECT_EQ(g.Dump()["openedUrls"].get<std::vector<std::string>>(),
              (std::vector<std::string>{store, StoreSettings::rateUrlIOS}));
    EXPECT_FALSE(tr::UrlOpener::Allow("http://example.com/"));
}
