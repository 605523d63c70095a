/*
 * Runs the shared rewarded video from Idle through Loading, Loaded and Showing and back to Idle.
 * Show opens a video card; the reward is raised only from the card's finish hook, while the end
 * callback raises OnAdClosed however the card ended. A listener therefore has to grant on
 * OnAdRewarded, not on the close.
 */
#include "platform/ads/RewardBasedVideoAd.h"

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdLoad.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/AdSimulator.h"
#include "platform/core/Log.h"

namespace tr {

std::shared_ptr<RewardBasedVideoAd> RewardBasedVideoAd::Instance() {
    // Ensure comes first: when it builds a new world it calls ResetShared, which would drop an
    // object created before it.
    AdSimulator::Get().Ensure();
    if (!s_shared) s_shared = std::shared_ptr<RewardBasedVideoAd>(new RewardBasedVideoAd());
    return s_shared;
}

const char* RewardBasedVideoAd::StateName(State s) {
    switch (s) {
        case State::Idle:
            return "Idle";
        case State::Loading:
            return "Loading";
        case State::Loaded:
            return "Loaded";
        case State::Showing:
            return "Showing";
    }
    return "Idle";
}

void RewardBasedVideoAd::LoadAd(const AdRequest& /*request*/, const std::string& adUnitId) {
    if (m_state == State::Showing) return;
    m_adUnitId = adUnitId;
    m_state = State::Loading;
    int generation = ++m_loadGeneration;
    // The weak pointer is taken from s_shared, the owner that Instance sets. After ResetShared it
    // finds the object only if someone else still holds it.
    ScheduleAdLoad(std::weak_ptr<RewardBasedVideoAd>(s_shared), generation);
}

void RewardBasedVideoAd::Show() {
    if (m_state != State::Loaded) {
        Log::Warning("ads: the rewarded video is not loaded, nothing to show");
        return;
    }
    AdSimulator& sim = AdSimulator::Get();
    if (AdBehaviour::Mode() == AdMode::Fail) {
        // The video is used up and no event says so; the caller has to load again.
        m_state = State::Idle;
        Log::Warning("ads: the rewarded video failed to show");
        return;
    }
    std::weak_ptr<RewardBasedVideoAd> weak = s_shared;
    AdCard::Hooks hooks;
    hooks.onFinished = [weak] {
        if (auto self = weak.lock()) self->OnAdRewarded.Raise(GrantedReward());
    };
    hooks.onLeave = [weak] {
        if (auto self = weak.lock()) self->OnAdLeavingApplication.Raise();
    };
    int skip = AdBehaviour::Mode() == AdMode::Skip ? AdBehaviour::kSkipFrames : 0;
    bool shown = sim.ShowCard(AdCard::Kind::Video, skip, hooks, [weak](AdCard::End) {
        if (auto self = weak.lock()) {
            // Idle before the event, so that a close handler can call LoadAd, which returns at
            // once while the state is Showing.
            self->m_state = State::Idle;
            self->OnAdClosed.Raise();
        }
    });
    if (!shown) {
        Log::Warning("ads: another ad is on screen, the rewarded video waits");
        // The state stays Loaded, so the same video can be shown later.
        return;
    }
    m_state = State::Showing;
    sim.Schedule(1, [weak] {
        // One lock covers both events, so the object survives even if an OnAdOpening handler drops
        // the last other reference.
        auto self = weak.lock();
        if (!self) return;
        self->OnAdOpening.Raise();
        self->OnAdStarted.Raise();
    });
}

}  // namespace tr
