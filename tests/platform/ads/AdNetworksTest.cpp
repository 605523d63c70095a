// The simulated networks on their own: load timings and results per --ads mode, the card's life on
// screen (pause, self-close, close button), the reward before the close, and the second network's results.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/AdRecord.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/AdSimulator.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/ads/VideoNetwork.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

using namespace tr;

namespace {

// Drives the simulated ad networks through a headless engine and checks what they report, frame by
// frame. Start builds a new engine world under one mode, and has to run before a test creates ads
// or changes settings, because it resets the simulator and sets both settings itself. Tests then
// request a load, run a counted number of frames, show the ad and compare the recorded event names
// with the expected order. The recorded list belongs to the fixture and is not emptied by Start,
// so tests that loop over modes clear it themselves.
class AdNetworks : public ::testing::Test {
protected:
    void Start(const std::string& mode) {
        Engine::Get().Shutdown();
        Log::Reset();
        AdSimulator::Get().Reset();
        AdSettings::mode = mode;
        // As the headless driver runs them: cards end on their own.
        AdSettings::cardsCloseThemselves = true;
        BackendOptions o;
        o.assetsDir = TR_ASSETS_DIR;
        // Assigning here destroys the backend of an earlier Start, which is why the engine is shut
        // down first. Init gets only a raw pointer, so m_backend has to own the backend for as
        // long as the engine runs.
        m_backend = CreateHeadlessBackend(o);
        Engine::Get().Init(m_backend.get(), TR_ASSETS_DIR);
        AdSdk::Initialize("");
    }
    // The settings are static and outlive the fixture, so they are put back for whichever test
    // runs next. The engine is shut down here, before m_backend is destroyed along with the
    // fixture.
    void TearDown() override {
        AdSimulator::Get().Reset();
        Engine::Get().Shutdown();
        AdSettings::mode = "fill";
        AdSettings::cardsCloseThemselves = false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().Frame();
    }
    // Press and release go into separate frames, so each tap also moves the ads on by two frames;
    // tests that count frames have to allow for that.
    void Tap(float x, float y) {
        m_backend->InjectEvent({InputType::PointerDown, x, y});
        Frames(1);
        m_backend->InjectEvent({InputType::PointerUp, x, y});
        Frames(1);
    }
    // Records every event of the object as "name@tick".
    template <class Ad>
    void Record(Ad& ad) {
        // The returned handler takes any arguments, so one recorder fits events with different
        // signatures. It copies the name, since the string passed to rec is gone by the time the
        // event fires.
        auto rec = [this](const std::string& n) {
            return [this, n](auto&&...) {
                events.push_back(n + "@" + std::to_string(AdSimulator::Get().Ticks()));
            };
        };
        ad.OnAdLoaded.Subscribe(rec("loaded"));
        // A failure is stored with its message and no tick, which lets a test compare the message
        // itself.
        ad.OnAdFailedToLoad.Subscribe(
            [this](const AdFailedToLoadEventArgs& a) { events.push_back("failed:" + a.Message); });
        ad.OnAdOpening.Subscribe(rec("opening"));
        ad.OnAdClosed.Subscribe(rec("closed"));
        ad.OnAdLeavingApplication.Subscribe(rec("left"));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        // An entry without '@' is kept whole: find returns npos, and substr then takes everything.
        // That is how "failed:..." and "started" come through unchanged.
        for (auto& e : events) out.push_back(e.substr(0, e.find('@')));
        return out;
    }

    std::unique_ptr<IBackend> m_backend;
    std::vector<std::string> events;
};

struct LoadCase {
    const char* mode;
    int frames;          // frames run after the load request
    bool loaded;         // the interstitial reports loaded by then
    // "" means no event at all, and "none" stands for a single failure carrying the no-fill
    // message.
    const char* events;  // what it reported, in order
};

TEST_F(AdNetworks, InterstitialLoadFollowsTheMode) {
    const std::string noFill = std::string("failed:") + AdBehaviour::kNoFillMessage;
    // The counts sit on either side of the load time: under "fill" nothing has come after 29
    // frames and the ad is there after 31. "fail" still loads, since that mode only shows its
    // effect when the ad is shown.
    const LoadCase cases[] = {
        {"fill", 29, false, ""},      {"fill", 31, true, "loaded"}, {"skip", 31, true, "loaded"},
        {"fail", 31, true, "loaded"}, {"slow", 300, false, ""},     {"slow", 362, true, "loaded"},
        {"none", 31, false, "none"},  {"off", 2000, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " after " + std::to_string(c.frames));
        Start(c.mode);
        events.clear();
        auto ad = InterstitialAd::Create(AdSdk::kTestInterstitialUnitId);
        Record(*ad);
        ad->LoadAd(AdRequest::Builder().Build());
        Frames(c.frames);
        EXPECT_EQ(ad->IsLoaded(), c.loaded);
        std::string expected = c.events;
        std::vector<std::string> want;
        if (expected == "loaded") want = {"loaded"};
        if (expected == "none") want = {noFill};
        EXPECT_EQ(Names(), want);
        // Start empties the log before it brings the engine up, so in this mode neither the start
        // nor the load request may write a line.
        if (std::string(c.mode) == "off") {
            EXPECT_TRUE(Log::Lines().empty());
        }
    }
}

TEST_F(AdNetworks, InterstitialCoversTheGameAndClosesByItselfHeadless) {
    Start("fill");
    auto ad = InterstitialAd::Create(AdSdk::kTestInterstitialUnitId);
    Record(*ad);
    ad->LoadAd(AdRequest::Builder().Build());
    Frames(40);
    ASSERT_TRUE(ad->IsLoaded());
    double timeBefore = Engine::Get().Time().time;
    ad->Show();
    // The pause comes from Show itself; no frame has run yet.
    EXPECT_TRUE(Engine::Get().Time().paused);
    EXPECT_FALSE(ad->IsLoaded());
    // Stops one frame short of the card's length, where it must still be up; the two frames
    // further down go one past the length, where it must be gone.
    Frames(AdBehaviour::kInterstitialFrames - 1);
    EXPECT_NE(AdSimulator::Get().Card(), nullptr);
    EXPECT_EQ(Engine::Get().Time().time, timeBefore);  // time stands still behind the ad
    Frames(2);
    EXPECT_EQ(AdSimulator::Get().Card(), nullptr);
    EXPECT_FALSE(Engine::Get().Time().paused);
    EXPECT_EQ(Names(), (std::vector<std::string>{"loaded", "opening", "closed"}));
    ad->Show();  // shown once only
    EXPECT_EQ(AdSimulator::Get().Card(), nullptr);
}

TEST_F(AdNetworks, WithoutTheSettingACardWaitsForItsCloseButtonEvenHeadless) {
    Start("fill");
    // Has to follow Start, which turns self-closing on.
    AdSettings::cardsCloseThemselves = false;
    auto ad = InterstitialAd::Create(AdSdk::kTestInterstitialUnitId);
    Record(*ad);
    ad->LoadAd(AdRequest::Builder().Build());
    Frames(40);
    ad->Show();
    // Three times the length after which a self-closing card would have gone.
    Frames(AdBehaviour::kInterstitialFrames * 3);
    ASSERT_NE(AdSimulator::Get().Card(), nullptr) << "the card stays up as it does in the window";
    float x, y;
    AdCard::CloseButtonCentre(1920, 1080, &x, &y);
    Tap(x, y);
    Frames(1);
    EXPECT_EQ(AdSimulator::Get().Card(), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdNetworks, CloseButtonWorksOnlyOnceItIsUp) {
    Start("fill");
    auto ad = InterstitialAd::Create(AdSdk::kTestInterstitialUnitId);
    Record(*ad);
    ad->LoadAd(AdRequest::Builder().Build());
    Frames(40);
    ad->Show();
    float x, y;
    AdCard::CloseButtonCentre(1920, 1080, &x, &y);
    Tap(x, y);
    Frames(2);
    EXPECT_NE(AdSimulator::Get().Card(), nullptr) << "no close button yet";
    // Self-closing is still on here. Four frames have passed since Show, two of them in Tap, so
    // the button's delay plus four must stay below kInterstitialFrames, or Card() would be null in
    // the next check.
    Frames(AdBehaviour::kInterstitialCloseFrames);
    ASSERT_TRUE(AdSimulator::Get().Card()->Closable());
    Tap(x, y);
    Frames(1);
    EXPECT_EQ(AdSimulator::Get().Card(), nullptr);
    EXPECT_EQ(Names().back(), "closed");
    // This is the point that makes a live card report "left" in the test below, so an ad still
    // listening would add an event.
    Tap(960, 905);  // the game has the screen again: nothing of the ad hears this
    EXPECT_EQ(Names().back(), "closed");
}

TEST_F(AdNetworks, LearnMoreLeavesTheApplicationAndTheCardStays) {
    Start("fill");
    auto ad = InterstitialAd::Create(AdSdk::kTestInterstitialUnitId);
    Record(*ad);
    ad->LoadAd(AdRequest::Builder().Build());
    Frames(40);
    ad->Show();
    Frames(5);
    Tap(960, 905);
    Frames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"loaded", "opening", "left"}));
    EXPECT_NE(AdSimulator::Get().Card(), nullptr);
}

struct VideoCase {
    const char* mode;
    std::vector<std::string> events;
};

TEST_F(AdNetworks, RewardedVideoRewardsBeforeItCloses) {
    // "skip" runs the video but gives no reward, while "fail" loads and then never opens, leaving
    // no card and no pause behind.
    const VideoCase cases[] = {
        {"fill", {"loaded", "opening", "started", "rewarded", "closed"}},
        {"skip", {"loaded", "opening", "started", "closed"}},
        {"fail", {"loaded"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Start(c.mode);
        // Drops the events of the previous mode, which would otherwise be compared again.
        events.clear();
        auto video = RewardBasedVideoAd::Instance();
        Record(*video);
        video->OnAdStarted.Subscribe([this] { events.push_back("started"); });
        video->OnAdRewarded.Subscribe([this](const Reward& r) {
            EXPECT_EQ(r.Amount, 10);
            EXPECT_EQ(r.Type, "coins");
            events.push_back("rewarded");
        });
        video->LoadAd(AdRequest::Builder().Build(), AdSdk::kTestRewardedVideoUnitId);
        Frames(40);
        video->Show();
        Frames(AdBehaviour::kVideoFrames + 5);
        EXPECT_EQ(Names(), c.events);
        EXPECT_EQ(AdSimulator::Get().Card(), nullptr);
        EXPECT_FALSE(Engine::Get().Time().paused);
    }
}

struct NetworkCase {
    const char* mode;
    int readyAfter;  // frames after initialising; -1 never
    const char* result;
};

TEST_F(AdNetworks, SecondNetworkReadinessAndResultFollowTheMode) {
    const NetworkCase cases[] = {
        {"fill", 30, "Finished"},  {"skip", 30, "Skipped"}, {"fail", 30, "Failed"},
        {"slow", 360, "Finished"}, {"none", -1, ""},        {"off", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Start(c.mode);
        VideoNetwork::Initialize("3187402", false);
        if (c.readyAfter < 0) {
            // Well past the slowest load in the table, 360 frames.
            Frames(1000);
            EXPECT_FALSE(VideoNetwork::IsReady("rewardedVideo"));
            continue;
        }
        // Brackets the moment of readiness: with readyAfter 30 the placement is not ready after 29
        // frames and is ready after 31.
        Frames(c.readyAfter - 1);
        EXPECT_FALSE(VideoNetwork::IsReady("rewardedVideo"));
        Frames(2);
        EXPECT_TRUE(VideoNetwork::IsReady("rewardedVideo"));
        EXPECT_FALSE(VideoNetwork::IsReady("noSuchPlacement"));
        std::vector<std::string> results;
        ShowOptions options;
        // Holds a reference to a local of this loop pass, so the result has to arrive in the
        // frames run below.
        options.resultCallback = [&](ShowResult r) { results.push_back(ShowResultName(r)); };
        VideoNetwork::Show("rewardedVideo", options);
        EXPECT_FALSE(VideoNetwork::IsReady("rewardedVideo"));
        Frames(AdBehaviour::kVideoFrames + 2);
        EXPECT_EQ(results, std::vector<std::string>{c.result});
        Frames(AdBehaviour::LoadFrames() + 1);
        EXPECT_TRUE(VideoNetwork::IsReady("rewardedVideo")) << "the network fills again after a show";
    }
}

TEST_F(AdNetworks, ShowingWhatIsNotReadyFailsOnTheNextTick) {
    Start("fill");
    std::vector<std::string> results;
    ShowOptions options;
    options.resultCallback = [&](ShowResult r) { results.push_back(ShowResultName(r)); };
    // Nothing was initialised on this network in the test, so the placement cannot be ready.
    VideoNetwork::Show("rewardedVideo", options);
    EXPECT_TRUE(results.empty()) << "results come from the tick, not from the call";
    Frames(2);
    EXPECT_EQ(results, std::vector<std::string>{"Failed"});
    EXPECT_EQ(AdSimulator::Get().Card(), nullptr);
}

TEST_F(AdNetworks, ANewEngineWorldForgetsTheOldOne) {
    Start("fill");
    auto video = RewardBasedVideoAd::Instance();
    int heard = 0;
    video->OnAdLoaded.Subscribe([&] { ++heard; });
    // The request is still pending when the engine goes down, as no frame runs in between.
    video->LoadAd(AdRequest::Builder().Build(), AdSdk::kTestRewardedVideoUnitId);
    Engine::Get().Shutdown();
    Engine::Get().Init(m_backend.get(), TR_ASSETS_DIR);
    auto fresh = RewardBasedVideoAd::Instance();
    EXPECT_NE(fresh, video);
    EXPECT_EQ(fresh->OnAdLoaded.SubscriberCount(), 0u);
    // Longer than a "fill" load takes, so a request that survived the restart would have been
    // heard by now.
    Frames(100);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(AdSimulator::Get().PendingCount(), 0u);
}

}  // namespace
