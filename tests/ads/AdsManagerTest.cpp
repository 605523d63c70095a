// The ad manager inside the running game (headless, fixed frames): which network shows a video, the two
// answers to the main camera, the interstitial kept loaded, and what each --ads mode leads to, as seen
// in the dump's "ads" and "log".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsManager.h"
#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdRecord.h"
#include "platform/ads/VideoNetwork.h"
#include "platform/engine/Engine.h"
#include "state/GameData.h"
#include "tests/support/GameDriver.h"

namespace {

// Sits on the main camera object and notes each video answer with how many ad calls preceded it.
class VideoAnswerProbe : public tr::Component {
public:
    TR_COMPONENT(VideoAnswerProbe);
    // Both answers go through Note into one list, so a test that compares names with a
    // single-entry vector also proves that the other answer never came.
    VideoAnswerProbe() {
        OnMessage("FinishWatchingVideo", [this](const tr::MessageArg& a) { Note("FinishWatchingVideo", a); });
        OnMessage("FinishWatchingVideoError",
                  [this](const tr::MessageArg& a) { Note("FinishWatchingVideoError", a); });
    }
    std::vector<std::string> names;
    std::vector<size_t> callsBefore;

private:
    // Both messages must carry true. The size of the ad record at this moment is kept as a
    // position: a value of 7 means calls 0 to 6 were already recorded, so a call found at index 7
    // or later came after the message.
    void Note(const std::string& name, const tr::MessageArg& arg) {
        EXPECT_EQ(arg, tr::MessageArg(true));
        names.push_back(name);
        callsBefore.push_back(tr::AdRecord::Calls().size());
    }
};

// Each test starts the game in one --ads mode, lets frames pass for the simulated loads, calls the
// manager directly and then reads the dump. A test may call Start more than once; probe and ads
// then point into the newest run, and the new probe begins with an empty list.
class AdsInGame : public ::testing::Test {
protected:
    // Returns void because gtest's ASSERT macros need it. The probe goes on the object tagged
    // MainCamera, where the manager's video answers are heard, and it must be attached before a
    // video is asked for or the answer would be missed.
    void Start(const std::string& mode) {
        ASSERT_TRUE(
            game.Start({"--start-scene", "Room", "--room", "1", "--pref-int", "TUTORIAL=1", "--ads", mode}))
            << game.error;
        tr::GameObject* cam = tr::Engine::Get().FindWithTag("MainCamera");
        ASSERT_NE(cam, nullptr);
        probe = cam->AddComponent<VideoAnswerProbe>();
        ads = AdsManager::Instance();
        ASSERT_NE(ads, nullptr);
    }
    void Frames(int n) { ASSERT_EQ(game.Run("frames " + std::to_string(n)), 0) << game.error; }
    // The flag has to be set before the call. With it set, the availability check goes on to show
    // a video or send the error; without it the same call only updates bWatchVideoReady.
    void AskForVideo() {
        GameData::bWatchVideoStart = true;
        ads->IsVideoRewardAvailable();
    }
    // Takes a new dump on each call, so it shows the state at that moment. The card and banner
    // entries are null while nothing is shown.
    nlohmann::json Ticker() const {
        return TestGame::Object(game.Dump(), "AdNetworks")["fields"]["AdTicker"];
    }
    nlohmann::json Fields() const {
        return TestGame::Object(game.Dump(), "AdsManager")["fields"]["AdsManager"];
    }
    static int Count(const nlohmann::json& list, const std::string& s) {
        return static_cast<int>(std::count(list.begin(), list.end(), s));
    }
    // Gives the first match, or -1 when the entry is absent. Callers must rule out -1 before
    // casting to size_t, where it would become a huge position and pass an upper-bound check.
    static int IndexOf(const nlohmann::json& list, const std::string& s) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == s) return static_cast<int>(i);
        return -1;
    }

    TestGame game;
    VideoAnswerProbe* probe = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(AdsInGame, CreationInitialisesTheNetworksAndTheManagerOutlivesLoads) {
    Start("fill");
    Frames(40);
    auto d = game.Dump();
    // Only the first four calls are compared, in order, so calls that follow during the 40 frames
    // don't matter here.
    std::vector<std::string> first(d["ads"].begin(), d["ads"].begin() + 4);
    EXPECT_EQ(first, (std::vector<std::string>{"InitializeAds", "RequestRewardedVideo", "RequestInterstitial",
                                               "showBannerAd"}));
    EXPECT_EQ(Count(d["log"], "HandleAdLoaded event received"), 1);
    EXPECT_EQ(Count(d["log"], "HandleRewardBasedVideoLoaded event received"), 1);
    EXPECT_EQ(Ticker()["banner"], "Top");
    EXPECT_EQ(d["statics"]["AdsManager"]["instance"], "AdsManager");
    std::string err;
    // Loading the same scene again would bring in a second manager if the first didn't prevent it.
    // One object, an unchanged Instance pointer and a single InitializeAds together show that the
    // old one carried on.
    ASSERT_TRUE(tr::Engine::Get().LoadScene("Room", &err)) << err;
    Frames(2);
    d = game.Dump();
    EXPECT_EQ(TestGame::ObjectsNamed(d, "AdsManager").size(), 1u);
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_EQ(Count(d["ads"], "InitializeAds"), 1);
}

TEST_F(AdsInGame, AProbeWithoutARequestChangesOnlyTheReadyFlag) {
    Start("fill");
    // The unloaded case must come first: both passes share one running game, and the 40 frames of
    // the second pass are what get the videos loaded.
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "videos loaded" : "nothing loaded yet");
        if (loaded) Frames(40);
        // Starts the flag at the opposite of the expected value, so the check passes only if the
        // call really writes it: true before the unloaded pass, false before the loaded one.
        GameData::bWatchVideoReady = !loaded;
        auto before = game.Dump()["statics"];
        ads->IsVideoRewardAvailable();
        auto after = game.Dump()["statics"];
        EXPECT_EQ(GameData::bWatchVideoReady, loaded);
        // Copies the one permitted change back from the earlier snapshot, so the whole-statics
        // comparison fails on a change to any other value.
        after["GameData"]["bWatchVideoReady"] = before["GameData"]["bWatchVideoReady"];
        EXPECT_EQ(after, before);
        Frames(2);
        EXPECT_TRUE(Ticker()["card"].is_null());
    }
    EXPECT_TRUE(probe->names.empty());
}

TEST_F(AdsInGame, WithBothNetworksReadyTheSecondNetworksVideoIsShown) {
    for (int id : {-1, 0, 7}) {  // -1: asked through the availability check
        SCOPED_TRACE(id);
        Start("fill");
        Frames(40);
        // Both videos must be ready before the request; otherwise the result would show which one
        // was available, not which one is preferred.
        ASSERT_TRUE(tr::VideoNetwork::IsReady("rewardedVideo"));
        ASSERT_EQ(Fields()["rewardBasedAdMobVideo"], "Loaded");
        if (id < 0)
            AskForVideo();
        else
            ads->ShowVideoReward(id);
        EXPECT_EQ(Ticker()["card"]["kind"], "Video");
        // The extra five frames leave room for the video to end and its answer to arrive before
        // the dump is taken.
        Frames(tr::AdBehaviour::kVideoFrames + 5);
        auto d = game.Dump();
        EXPECT_EQ(probe->names, std::vector<std::string>{"FinishWatchingVideo"});
        EXPECT_EQ(Count(d["ads"], "VideoNetworkShowVideo"), 1);
        EXPECT_EQ(Count(d["ads"], "HandleRewardBasedVideoOpenedAdMob"), 0);
        EXPECT_EQ(Fields()["rewardBasedAdMobVideo"], "Loaded") << "the SDK's video was never touched";
        EXPECT_EQ(Count(d["log"], "Video completed - Offer a reward to the player"), 1);
        // One initialisation comes from the start and one from the finished video. The expected
        // value is 2 in every pass, so the count has to begin afresh with each Start.
        EXPECT_EQ(tr::VideoNetwork::InitializeCount(), 2) << "a finished video initialises the network again";
    }
}

TEST_F(AdsInGame, WithOnlyTheSdksVideoItIsShownAndRewardsBeforeTheReload) {
    Start("fill");
    // Changed before any frames run, so the second network has nothing ready under this placement
    // and the request has to fall through to the SDK's video.
    ads->videoNetworkPlacementId = "placementNobodyFills";
    Frames(40);
    AskForVideo();
    EXPECT_TRUE(GameData::bWatchVideoReady);
    EXPECT_EQ(Ticker()["card"]["kind"], "Video");
    Frames(tr::AdBehaviour::kVideoFrames + 5);
    auto d = game.Dump();
    ASSERT_EQ(probe->names, std::vector<std::string>{"FinishWatchingVideo"});
    int closed = IndexOf(d["ads"], "HandleRewardBasedVideoClosedAdMob");
    ASSERT_GE(closed, 0);
    // The probe stored how many calls were recorded when the reward arrived. If the close is at
    // index 9, that number may be at most 9; 10 would mean the close had been recorded first.
    EXPECT_LE(probe->callsBefore[0], static_cast<size_t>(closed))
        << "the reward message comes before the reload";
    int rewardedLine = IndexOf(d["log"], "HandleRewardBasedVideoRewarded event received for 10 coins");
    int closedLine = IndexOf(d["log"], "HandleRewardBasedVideoClosed event received");
    ASSERT_GE(rewardedLine, 0);
    // A missing close line would give -1 and fail here too, since rewardedLine is already known to
    // be 0 or more.
    EXPECT_LT(rewardedLine, closedLine);
    // Closing the video starts the next load by itself. The test asks for nothing more, yet the
    // state goes from Loading to Loaded and the loaded line is logged a second time.
    EXPECT_EQ(Fields()["rewardBasedAdMobVideo"], "Loading");
    Frames(tr::AdBehaviour::kFastLoadFrames + 1);
    EXPECT_EQ(Fields()["rewardBasedAdMobVideo"], "Loaded");
    EXPECT_EQ(Count(game.Dump()["log"], "HandleRewardBasedVideoLoaded event received"), 2);
}

TEST_F(AdsInGame, WithNeitherReadyARequestGetsExactlyOneError) {
    Start("none");
    Frames(40);
    // Set to true first, so the EXPECT_FALSE below proves that the request cleared it.
    GameData::bWatchVideoReady = true;
    AskForVideo();
    EXPECT_FALSE(GameData::bWatchVideoReady);
    // The long wait would bring out a late second answer or a card that opens after the error.
    Frames(400);
    EXPECT_EQ(probe->names, std::vector<std::string>{"FinishWatchingVideoError"});
    EXPECT_TRUE(Ticker()["card"].is_null());
}

TEST_F(AdsInGame, ShowAdMobWithoutALoadedInterstitialShowsNothingAndLoads) {
    Start("none");
    Frames(40);
    // The load made at start has already failed by now, which leaves the interstitial Idle instead
    // of Loading.
    EXPECT_EQ(Fields()["interstitialAdMob"], "Idle");
    ads->ShowAdMob();
    EXPECT_TRUE(Ticker()["card"].is_null());
    EXPECT_EQ(Fields()["interstitialAdMob"], "Loading");
    Frames(40);
    std::string failed = std::string("HandleFailedToReceiveAd event received with message: ") +
                         tr::AdBehaviour::kNoFillMessage;
    // One failure is from the load at start and the other from the load that ShowAdMob began.
    EXPECT_EQ(Count(game.Dump()["log"], failed), 2);
}

TEST_F(AdsInGame, EveryCloseReloadsSoInterstitialsInARowAllShow) {
    Start("fill");
    Frames(40);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(Fields()["interstitialAdMob"], "Loaded");
        // The three ways the game asks for an interstitial all end in ShowAdMob.
        if (n == 1) ads->ShowInterstitial();
        if (n == 2) ads->ShowAdMob();
        if (n == 3) ads->ShowInterstitil();
        ASSERT_EQ(Ticker()["card"]["kind"], "Interstitial");
        // Taken while the ad is up. The dump's time may move by at most 0.05 until the ad is gone,
        // however many frames the ad itself lasted.
        double time = game.Dump()["time"];
        if (n == 2) {
            // The player closes this one with the close button as soon as it appears.
            Frames(tr::AdBehaviour::kInterstitialCloseFrames + 1);
            ASSERT_EQ(game.Run("tap 1790 110\nframes 1"), 0) << game.error;
        } else {
            // The first and third ads are left alone and close by themselves at the end of their
            // run.
            Frames(tr::AdBehaviour::kInterstitialFrames + 1);
        }
        EXPECT_TRUE(Ticker()["card"].is_null());
        EXPECT_NEAR(game.Dump()["time"].get<double>(), time, 0.05) << "the game stood still behind the ad";
        // The reload begun by the close must finish here, because the next pass asserts Loaded
        // before it asks again.
        Frames(tr::AdBehaviour::kFastLoadFrames + 1);
    }
    auto d = game.Dump();
    EXPECT_EQ(Count(d["log"], "HandleAdClosed event received"), 3);
    // One load at start and one after each of the three closes make four.
    EXPECT_EQ(Count(d["log"], "HandleAdLoaded event received"), 4);
    EXPECT_EQ(Count(d["ads"], "ShowAdMob"), 3);
}

// One --ads mode and what it must lead to. An empty answers list is a real expectation: in the
// skip and fail modes the main camera hears neither message.
struct ModeCase {
    const char* mode;
    std::vector<std::string> answers;  // what the main camera hears after asking for one video
    std::vector<std::string> present;  // log lines that must be there
    std::vector<std::string> absent;   // and lines that must not
};

TEST_F(AdsInGame, EachAdsModeBehavesAsItsName) {
    const std::string noFill = tr::AdBehaviour::kNoFillMessage;
    const ModeCase cases[] = {
        {"fill",
         {"FinishWatchingVideo"},
         {"HandleAdLoaded event received", "Video completed - Offer a reward to the player",
          "HandleAdOpened event received", "HandleAdClosed event received"},
         {}},
        {"none",
         {"FinishWatchingVideoError"},
         {"HandleFailedToReceiveAd event received with message: " + noFill,
          "HandleRewardBasedVideoFailedToLoad event received with message: " + noFill},
         {"HandleAdOpened event received"}},
        {"skip",
         {},
         {"Video was skipped - Do NOT reward the player", "HandleAdClosed event received"},
         {"Video completed - Offer a reward to the player"}},
        {"fail",
         {},
         {"Video failed to show"},
         {"HandleAdOpened event received", "Video completed - Offer a reward to the player"}},
        {"off", {"FinishWatchingVideoError"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Start(c.mode);
        Frames(40);
        AskForVideo();
        // The video gets its full length in every mode, even where none is shown, so that it is
        // out of the way before the interstitial is asked for.
        Frames(tr::AdBehaviour::kVideoFrames + 5);
        ads->ShowAdMob();
        Frames(tr::AdBehaviour::kInterstitialFrames + 5);
        auto d = game.Dump();
        EXPECT_EQ(probe->names, c.answers);
        for (const auto& line : c.present) EXPECT_GE(Count(d["log"], line), 1) << line;
        for (const auto& line : c.absent) EXPECT_EQ(Count(d["log"], line), 0) << line;
        if (std::string(c.mode) == "off") {
            // rfind with position 0 only looks at the start of the string and gives 0 just when
            // the call begins with Handle. In this mode no ad event may be recorded, though other
            // calls may be.
            for (const auto& call : d["ads"])
                EXPECT_NE(call.get<std::string>().rfind("Handle", 0), 0u) << call;
            EXPECT_TRUE(Ticker()["banner"].is_null());
        }
    }
}

TEST_F(AdsInGame, SlowModeLoadsOnlyAfterSeveralSeconds) {
    Start("slow");
    Frames(300);
    EXPECT_EQ(Count(game.Dump()["log"], "HandleAdLoaded event received"), 0);
    AskForVideo();
    // No frame runs between the request and this check, so the error must be sent within the call
    // itself and not held back until a slow load ends.
    EXPECT_EQ(probe->names, std::vector<std::string>{"FinishWatchingVideoError"});
    Frames(100);
    auto d = game.Dump();
    // The loads finish somewhere between frame 300 and frame 400, one for each kind of ad.
    EXPECT_EQ(Count(d["log"], "HandleAdLoaded event received"), 1);
    EXPECT_EQ(Count(d["log"], "HandleRewardBasedVideoLoaded event received"), 1);
}

}  // namespace
