// The one long-lived advertising component: a banner for the whole run, one interstitial kept loaded for
// the screens that ask for it, and rewarded videos from two networks (the second network first). A watched
// video is answered with "FinishWatchingVideo", a request nobody can serve with "FinishWatchingVideoError".
// In a build without ads (AdSettings::kAdsOff) it calls no network: no banner, no interstitial, and a
// rewarded offer taken is answered with "FinishWatchingVideo" at once.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdSettings.h"
#include "platform/ads/AdFailedToLoadEventArgs.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/Reward.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/ads/ShowResult.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"

// The ad units it asks for, in the dump (the two ad objects read as their states, the requests not at all).
struct AdsManagerFields {
    std::string adMobAppID = AdSettings::adMobAppID;
    std::string interstitalAdMobId = AdSettings::interstitialUnitId;
    std::string videoAdMobId = AdSettings::rewardedVideoUnitId;
    std::string videoNetworkGameId;
    std::string videoNetworkPlacementId = "rewardedVideo";
    TR_DUMP_FIELDS(AdsManagerFields, adMobAppID, interstitalAdMobId, videoAdMobId, videoNetworkGameId,
                   videoNetworkPlacementId)
};

class AdsManager : public tr::Component, public AdsManagerFields {
public:
    TR_COMPONENT(AdsManager);

    std::shared_ptr<tr::InterstitialAd> interstitialAdMob;
    std::shared_ptr<tr::RewardBasedVideoAd> rewardBasedAdMobVideo;
    tr::AdRequest requestAdMobInterstitial;
    tr::AdRequest AdMobVideoRequest;

    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        tr::Ref<AdsManager> instance;
        TR_DUMP_FIELDS(Statics, instance)
    };
    static Statics statics;
    static inline tr::Ref<AdsManager>& instance = statics.instance;

    static AdsManager* Instance();

    void OnCreate() override;
    void OnStart() override;
    void DumpFields(nlohmann::json& out) const override;

    void InitializeAds();
    void showBannerAd();
    void RequestInterstitial();
    void RequestRewardedVideo();

    void ShowAdMob();
    void ShowInterstitial();
    void ShowInterstitil();

    // Whether a video is ready (GameData::bWatchVideoReady); a request waiting for one (bWatchVideoStart)
    // is answered with the video or "FinishWatchingVideoError" unless only readiness is asked for.
    void IsVideoRewardAvailable(bool answerRequest = true);
    bool isVideoAvaiable();
    void ShowVideoReward(int ID);
    void AdMobShowVideo();
    void VideoNetworkShowVideo();
    void HandleShowResultVideoNetwork(tr::ShowResult result);

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const tr::AdFailedToLoadEventArgs& args);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    void HandleRewardBasedVideoLoadedAdMob();
    void HandleRewardBasedVideoFailedToLoadAdMob(const tr::AdFailedToLoadEventArgs& args);
    void HandleRewardBasedVideoOpenedAdMob();
    void HandleRewardBasedVideoStartedAdMob();
    void HandleRewardBasedVideoRewardedAdMob(const tr::Reward& args);
    void HandleRewardBasedVideoClosedAdMob();
    void HandleRewardBasedVideoLeftApplicationAdMob();

private:
    // Every interstitial object, the first and each replacement after a close, hears the same five events.
    void SubscribeInterstitial();
    void SendToMainCamera(const std::string& message);
};
