// A full-screen ad of the ad SDK shown between screens. Create, subscribe, load; once loaded it can be
// shown once. Its events come from the per-frame tick; a dropped object hears nothing more.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdFailedToLoadEventArgs.h"
#include "platform/ads/AdRequest.h"

namespace tr {

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    enum class State { Idle, Loading, Loaded, Showing, Shown };

    static std::shared_ptr<InterstitialAd> Create(const std::string& adUnitId);

    AdEvent<> OnAdLoaded;
    AdEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return m_state == State::Loaded; }
    void Show();
    State GetState() const { return m_state; }
    static const char* StateName(State s);
    const std::string& AdUnitId() const { return m_adUnitId; }

private:
    explicit InterstitialAd(std::string adUnitId) : m_adUnitId(std::move(adUnitId)) {}
    std::string m_adUnitId;
    State m_state = State::Idle;
    int m_loadGeneration = 0;

    template <typename Ad>
    friend void ScheduleAdLoad(std::weak_ptr<Ad> weak, int generation);
};

}  // namespace tr
