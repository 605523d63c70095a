// The ad identifiers this build ships with, and whether it shows ads at all.
#pragma once

#include <string>

#include "platform/ads/AdSdk.h"

// A build made with TR_ADS=off has no ads (cmake -DTR_ADS=off).
#ifndef TR_ADS_OFF
#define TR_ADS_OFF 0
#endif

struct AdSettings {
    // No banner, no interstitials, and the rewarded offers grant their reward as soon as they are taken.
    static constexpr bool kAdsOff = TR_ADS_OFF != 0;
    static inline const std::string adMobAppID = "";
    static inline const std::string interstitialUnitId = tr::AdSdk::kTestInterstitialUnitId;
    static inline const std::string rewardedVideoUnitId = tr::AdSdk::kTestRewardedVideoUnitId;
    static inline const std::string bannerUnitId = tr::AdSdk::kTestBannerUnitId;
    // The developer's phone, which must only ever be served test ads.
    static inline const std::string testDeviceId = "5F3C1A9E27B84D06A1E2C7D94B0F6A13";
    static inline const std::string videoNetworkGameId = "3187402";
    static inline const std::string videoNetworkPlacementId = "rewardedVideo";
};
