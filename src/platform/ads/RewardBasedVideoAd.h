// The ad SDK's single shared rewarded video: subscribe once, load with a unit, show once loaded.
// Watched to the end it reports the reward before it reports the close.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdFailedToLoadEventArgs.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/Reward.h"

namespace tr {

class RewardBasedVideoAd {
public:
    enum class State { Idle, Loading, Loaded, Showing };

    // The shared object of this engine world.
    static std::shared_ptr<RewardBasedVideoAd> Instance();
    // What one watched video grants.
    static Reward GrantedReward() { return Reward{"coins", 10}; }

    AdEvent<> OnAdLoaded;
    AdEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdStarted;
    AdEvent<const Reward&> OnAdRewarded;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const { return m_state == State::Loaded; }
    void Show();
    State GetState() const { return m_state; }
    static const char* StateName(State s);
    const std::string& AdUnitId() const { return m_adUnitId; }

    static void ResetShared() { s_shared.reset(); }

private:
    RewardBasedVideoAd() = default;
    static inline std::shared_ptr<RewardBasedVideoAd> s_shared;
    std::string m_adUnitId;
    State m_state = State::Idle;
    int m_loadGeneration = 0;

    template <typename Ad>
    friend void ScheduleAdLoad(std::weak_ptr<Ad> weak, int generation);
};

}  // namespace tr
