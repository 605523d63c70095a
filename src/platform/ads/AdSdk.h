// The simulated ad SDK: initialisation, its public test units, and the timing of every load it serves
// (banner, interstitials, the shared rewarded video) as the --ads setting asks.
#pragma once

#include <functional>
#include <string>

namespace tr {

class AdSdk {
public:
    // The SDK's public test units: they always serve test ads.
    static constexpr const char* kTestBannerUnitId = "sim-pub-test/banner";
    static constexpr const char* kTestInterstitialUnitId = "sim-pub-test/interstitial";
    static constexpr const char* kTestRewardedVideoUnitId = "sim-pub-test/rewarded-video";

    static void Initialize(const std::string& appId);
    static bool IsInitialized() { return s_initialized; }
    static const std::string& AppId() { return s_appId; }

    // Schedules the result of one load: success after the load delay, a failure with a message in mode
    // none, and nothing at all in mode off.
    static void ScheduleLoad(std::function<void(bool ok, const std::string& message)> result);

    static void ResetState();

private:
    static inline bool s_initialized = false;
    static inline std::string s_appId;
};

}  // namespace tr
