/*
 * Takes an interstitial from load to close through a state that gates the calls: only a Loaded ad
 * can be shown, and afterwards it must be loaded again. Show puts a card on the simulator and
 * turns its end into OnAdClosed. The callbacks hold weak pointers, so they do not keep a dropped
 * ad alive.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdLoad.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/AdSimulator.h"
#include "platform/core/Log.h"

namespace tr {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(const std::string& adUnitId) {
    // The constructor is private, so make_shared cannot reach it. LoadAd and Show need the object
    // to be owned by a shared_ptr, because they call weak_from_this.
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(adUnitId));
}

const char* InterstitialAd::StateName(State s) {
    switch (s) {
        case State::Idle:
            return "Idle";
        case State::Loading:
            return "Loading";
        case State::Loaded:
            return "Loaded";
        case State::Showing:
            return "Showing";
        case State::Shown:
            return "Shown";
    }
    return "Idle";
}

void InterstitialAd::LoadAd(const AdRequest& /*request*/) {
    if (m_state == State::Showing) return;  // an ad on screen keeps its place until it closes
    m_state = State::Loading;
    int generation = ++m_loadGeneration;
    ScheduleAdLoad(std::weak_ptr<InterstitialAd>(weak_from_this()), generation);
}

void InterstitialAd::Show() {
    if (m_state != State::Loaded) {
        Log::Warning("ads: the interstitial is not loaded, nothing to show");
        return;
    }
    AdSimulator& sim = AdSimulator::Get();
    if (AdBehaviour::Mode() == AdMode::Fail) {
        // Fail mode spends the ad without a card, and neither OnAdOpening nor OnAdClosed is
        // raised.
        m_state = State::Shown;
        Log::Warning("ads: the interstitial failed to show");
        return;
    }
    std::weak_ptr<InterstitialAd> weak = weak_from_this();
    AdCard::Hooks hooks;
    hooks.onLeave = [weak] {
        if (auto self = weak.lock()) self->OnAdLeavingApplication.Raise();
    };
    bool shown = sim.ShowCard(AdCard::Kind::Interstitial, 0, hooks, [weak](AdCard::End) {
        if (auto self = weak.lock()) {
            // Set before the event: LoadAd does nothing while the state is Showing, so a close
            // handler could not load the next ad otherwise.
            self->m_state = State::Shown;
            self->OnAdClosed.Raise();
        }
    });
    if (!shown) {
        Log::Warning("ads: another ad is on screen, the interstitial waits");
        // The state is still Loaded, so Show can be called again later without a new load.
        return;
    }
    m_state = State::Showing;
    sim.Schedule(1, [weak] {
        if (auto self = weak.lock()) self->OnAdOpening.Raise();
    });
}

}  // namespace tr
