// The ad identifiers this build ships with.
#pragma once

#include <string>

#include "platform/ads/AdSdk.h"

struct AdSettings {
    static inline const std::string adMobAppID = "";
    static inline const std::string interstitialUnitId = tr::AdSdk::kTestInterstitialUnitId;
    static inline const std::string rewardedVideoUnitId = tr::AdSdk::kTestRewardedVideoUnitId;
    static inline const std::string bannerUnitId = tr::AdSdk::kTestBannerUnitId;
    // The developer's phone, which must only ever be served test ads.
    static inline const std::string testDeviceId = "5F3C1A9E27B84D06A1E2C7D94B0F6A13";
    static inline const std::string videoNetworkGameId = "3187402";
    static inline const std::string videoNetworkPlacementId = "rewardedVideo";
};
