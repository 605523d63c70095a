/*
 * Drives the ads from start-up to the reward. OnCreate initialises the networks and starts loading
 * an interstitial and a rewarded video, and OnStart adds the banner. Screens then call the show
 * and availability methods, which poll the ad objects for readiness instead of waiting for load
 * events. Outcomes come back through the handlers, which message the main camera and clear
 * GameData::bWatchVideoStart, the flag of a pending video request.
 */
#include "ads/AdsManager.h"

#include <cstdio>

#include "platform/ads/AdRecord.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/AdSimulator.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ShowOptions.h"
#include "platform/ads/VideoNetwork.h"
#include "platform/core/Log.h"
#include "platform/scene/Message.h"
#include "state/GameData.h"

using tr::Log;

namespace {

// The operations that test kAdsOff do so before calling this, so a build without ads leaves no
// entry for them.
void Record(const char* operation) {
    tr::AdRecord::Add(operation);
}

// A network handler that does nothing once the manager is gone.
template <class... Args>
auto Bind(AdsManager* self, void (AdsManager::*handler)(Args...)) {
    // The ad objects keep these closures and may outlive the manager. A captured raw pointer would
    // then call into a destroyed object, while the Ref yields null.
    tr::Ref<AdsManager> ref(self);
    return [ref, handler](Args... args) {
        if (AdsManager* m = ref.Get()) (m->*handler)(args...);
    };
}

// A reward amount as plain number text: 10, 2.5.
std::string AmountText(double amount) {
    char buf[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3, where seventeen
    // would print 0.30000000000000004. The longest result is far shorter than the buffer.
    std::snprintf(buf, sizeof buf, "%.15g", amount);
    return buf;
}

}  // namespace

// Searches again whenever the cached reference is empty. The result can still be null, so callers
// test it.
AdsManager* AdsManager::Instance() {
    if (!instance) instance = tr::Engine::Get().FindObjectOfType<AdsManager>();
    return instance.Get();
}

// The object survives scene changes, so the handlers bound here keep working on later screens. The
// SDK is initialised here because OnStart already loads a banner.
void AdsManager::OnCreate() {
    gameObject->name = "AdsManager";
    tr::Engine::Get().DontDestroyOnLoad(gameObject);
    InitializeAds();
}

void AdsManager::OnStart() {
    showBannerAd();
}

void AdsManager::InitializeAds() {
    // RequestRewardedVideo and RequestInterstitial have no such test of their own and rely on this
    // one. In a build without ads both ad pointers therefore stay null.
    if (AdSettings::kAdsOff) return;
    Record("InitializeAds");
    tr::AdSdk::Initialize(adMobAppID);
    // Must come before RequestRewardedVideo, which dereferences this pointer unchecked.
    rewardBasedAdMobVideo = tr::RewardBasedVideoAd::Instance();
    RequestRewardedVideo();
    tr::VideoNetwork::Initialize(videoNetworkGameId, false);
    RequestInterstitial();
}

void AdsManager::showBannerAd() {
    if (AdSettings::kAdsOff) return;
    Record("showBannerAd");
    tr::AdRequest request = tr::AdRequest::Builder()
                                .AddTestDevice(tr::AdRequest::kTestDeviceSimulator)
                                .AddTestDevice(AdSettings::testDeviceId)
                                .Build();
    tr::BannerView banner(AdSettings::bannerUnitId, tr::AdSize::SmartBanner, tr::AdPosition::Top);
    banner.LoadAd(request);
}

// Subscriptions belong to one interstitial object, so this has to run after every Create, and
// before LoadAd so that no load event is missed.
void AdsManager::SubscribeInterstitial() {
    interstitialAdMob->OnAdLoaded.Subscribe(Bind(this, &AdsManager::HandleOnAdLoaded));
    interstitialAdMob->OnAdFailedToLoad.Subscribe(Bind(this, &AdsManager::HandleOnAdFailedToLoad));
    interstitialAdMob->OnAdOpening.Subscribe(Bind(this, &AdsManager::HandleOnAdOpened));
    interstitialAdMob->OnAdClosed.Subscribe(Bind(this, &AdsManager::HandleOnAdClosed));
    interstitialAdMob->OnAdLeavingApplication.Subscribe(
        Bind(this, &AdsManager::HandleOnAdLeavingApplication));
}

void AdsManager::RequestInterstitial() {
    Record("RequestInterstitial");
    interstitialAdMob = tr::InterstitialAd::Create(interstitalAdMobId);
    SubscribeInterstitial();
    // Kept in a field because ShowAdMob and HandleOnAdClosed load with the same request again.
    requestAdMobInterstitial = tr::AdRequest::Builder().Build();
    interstitialAdMob->LoadAd(requestAdMobInterstitial);
}

// Shows the interstitial only if it is loaded at this moment. Otherwise it starts a load and
// returns with nothing shown; that ad waits for the next call, since HandleOnAdLoaded only logs.
void AdsManager::ShowAdMob() {
    if (AdSettings::kAdsOff) return;
    Record("ShowAdMob");
    if (!interstitialAdMob) return;
    if (interstitialAdMob->IsLoaded())
        interstitialAdMob->Show();
    else
        interstitialAdMob->LoadAd(requestAdMobInterstitial);
}

void AdsManager::ShowInterstitial() {
    if (AdSettings::kAdsOff) return;
    Record("ShowInterstitial");
    ShowAdMob();
}

void AdsManager::ShowInterstitil() {
    if (AdSettings::kAdsOff) return;
    Record("ShowInterstitil");
    // Goes through Instance(), so the cached manager shows the ad whichever object received the
    // call; with no manager nothing happens.
    if (AdsManager* m = Instance()) m->ShowAdMob();
}

// Binds the handlers once for the manager's life. A second call on the same video object would
// bind them again, and one reward would then send "FinishWatchingVideo" twice.
void AdsManager::RequestRewardedVideo() {
    Record("RequestRewardedVideo");
    auto& v = *rewardBasedAdMobVideo;
    v.OnAdLoaded.Subscribe(Bind(this, &AdsManager::HandleRewardBasedVideoLoadedAdMob));
    v.OnAdFailedToLoad.Subscribe(Bind(this, &AdsManager::HandleRewardBasedVideoFailedToLoadAdMob));
    v.OnAdOpening.Subscribe(Bind(this, &AdsManager::HandleRewardBasedVideoOpenedAdMob));
    v.OnAdStarted.Subscribe(Bind(this, &AdsManager::HandleRewardBasedVideoStartedAdMob));
    v.OnAdRewarded.Subscribe(Bind(this, &AdsManager::HandleRewardBasedVideoRewardedAdMob));
    v.OnAdClosed.Subscribe(Bind(this, &AdsManager::HandleRewardBasedVideoClosedAdMob));
    v.OnAdLeavingApplication.Subscribe(Bind(this, &AdsManager::HandleRewardBasedVideoLeftApplicationAdMob));
    AdMobVideoRequest = tr::AdRequest::Builder().Build();
    v.LoadAd(AdMobVideoRequest, videoAdMobId);
}

bool AdsManager::isVideoAvaiable() {
    if (AdSettings::kAdsOff) return true;  // the offer needs no video
    Record("isVideoAvaiable");
    // The first network that is ready settles it; the other is asked only when this one has
    // nothing.
    if (tr::VideoNetwork::IsReady(videoNetworkPlacementId)) return true;
    return rewardBasedAdMobVideo && rewardBasedAdMobVideo->IsLoaded();
}

void AdsManager::IsVideoRewardAvailable(bool answerRequest) {
    if (AdSettings::kAdsOff) {
        // Always on offer, and taking it is enough: the reward comes at once, and that answers the request.
        GameData::bWatchVideoReady = true;
        if (answerRequest && GameData::bWatchVideoStart) {
            SendToMainCamera("FinishWatchingVideo");
            // No video runs here, so no callback will clear the flag later. Left set, it would pay
            // the reward again at the next check.
            GameData::bWatchVideoStart = false;
        }
        return;
    }
    Record("IsVideoRewardAvailable");
    if (isVideoAvaiable()) {
        GameData::bWatchVideoReady = true;
        // The flag stays set while the video plays; HandleShowResultVideoNetwork or
        // HandleRewardBasedVideoClosedAdMob clears it when the video ends.
        if (answerRequest && GameData::bWatchVideoStart) ShowVideoReward(0);
    } else {
        GameData::bWatchVideoReady = false;
        if (answerRequest && GameData::bWatchVideoStart) SendToMainCamera("FinishWatchingVideoError");
    }
}

// Asks for readiness again to choose the network, in the same order as isVideoAvaiable. If neither
// has a video, it shows nothing and sends no message.
void AdsManager::ShowVideoReward(int /*ID*/) {
    if (AdSettings::kAdsOff) {
        SendToMainCamera("FinishWatchingVideo");
        return;
    }
    Record("ShowVideoReward");
    if (tr::VideoNetwork::IsReady(videoNetworkPlacementId)) {
        VideoNetworkShowVideo();
        return;
    }
    if (rewardBasedAdMobVideo && rewardBasedAdMobVideo->IsLoaded()) rewardBasedAdMobVideo->Show();
}

void AdsManager::AdMobShowVideo() {
    if (AdSettings::kAdsOff) return;
    Record("AdMobShowVideo");
    if (rewardBasedAdMobVideo) rewardBasedAdMobVideo->Show();
}

void AdsManager::VideoNetworkShowVideo() {
    if (AdSettings::kAdsOff) return;
    Record("VideoNetworkShowVideo");
    tr::ShowOptions options;
    // Show reports its outcome through this callback, so the reward is decided there and not after
    // the call below.
    options.resultCallback = Bind(this, &AdsManager::HandleShowResultVideoNetwork);
    tr::VideoNetwork::Show(videoNetworkPlacementId, options);
}

void AdsManager::HandleShowResultVideoNetwork(tr::ShowResult result) {
    Record("HandleShowResultVideoNetwork");
    // Only Finished sends the reward message; Skipped and Failed are just logged. All three go on
    // to clear the request.
    switch (result) {
        case tr::ShowResult::Finished:
            SendToMainCamera("FinishWatchingVideo");
            Log::Info("Video completed - Offer a reward to the player");
            tr::VideoNetwork::Initialize(videoNetworkGameId, false);
            break;
        case tr::ShowResult::Skipped:
            Log::Warning("Video was skipped - Do NOT reward the player");
            break;
        case tr::ShowResult::Failed:
            Log::Error("Video failed to show");
            break;
    }
    // The show answered the request, however it ended: a later check must not play another video for it.
    GameData::bWatchVideoStart = false;
}

void AdsManager::HandleOnAdLoaded() {
    Record("HandleOnAdLoaded");
    Log::Info("HandleAdLoaded event received");
}

// Starts no new load itself. The next ShowAdMob finds the interstitial not loaded and tries again.
void AdsManager::HandleOnAdFailedToLoad(const tr::AdFailedToLoadEventArgs& args) {
    Record("HandleOnAdFailedToLoad");
    Log::Info("HandleFailedToReceiveAd event received with message: " + args.Message);
}

void AdsManager::HandleOnAdOpened() {
    Record("HandleOnAdOpened");
    Log::Info("HandleAdOpened event received");
}

void AdsManager::HandleOnAdClosed() {
    Record("HandleOnAdClosed");
    Log::Info("HandleAdClosed event received");
    // An interstitial object serves a single showing, so a new one takes its place, with the same
    // ad unit and request.
    interstitialAdMob = tr::InterstitialAd::Create(interstitalAdMobId);
    // The replacement hears its events too, so every close loads the next interstitial.
    SubscribeInterstitial();
    interstitialAdMob->LoadAd(requestAdMobInterstitial);
}

void AdsManager::HandleOnAdLeavingApplication() {
    Record("HandleOnAdLeavingApplication");
    Log::Info("HandleAdLeftApplication event received");
}

// Only traced: isVideoAvaiable and ShowVideoReward ask IsLoaded themselves when they need to know.
void AdsManager::HandleRewardBasedVideoLoadedAdMob() {
    Record("HandleRewardBasedVideoLoadedAdMob");
    Log::Info("HandleRewardBasedVideoLoaded event received");
}

void AdsManager::HandleRewardBasedVideoFailedToLoadAdMob(const tr::AdFailedToLoadEventArgs& args) {
    Record("HandleRewardBasedVideoFailedToLoadAdMob");
    Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + args.Message);
}

void AdsManager::HandleRewardBasedVideoOpenedAdMob() {
    Record("HandleRewardBasedVideoOpenedAdMob");
    Log::Info("HandleRewardBasedVideoOpened event received");
}

void AdsManager::HandleRewardBasedVideoStartedAdMob() {
    Record("HandleRewardBasedVideoStartedAdMob");
    Log::Info("HandleRewardBasedVideoStarted event received");
}

// The reward is sent from this event and not from the close, so a video closed early clears the
// request without paying.
void AdsManager::HandleRewardBasedVideoRewardedAdMob(const tr::Reward& args) {
    Record("HandleRewardBasedVideoRewardedAdMob");
    SendToMainCamera("FinishWatchingVideo");
    Log::Info("HandleRewardBasedVideoRewarded event received for " + AmountText(args.Amount) + " " +
              args.Type);
}

void AdsManager::HandleRewardBasedVideoClosedAdMob() {
    Record("HandleRewardBasedVideoClosedAdMob");
    Log::Info("HandleRewardBasedVideoClosed event received");
    GameData::bWatchVideoStart = false;  // answered, rewarded or not
    // No subscribing here, unlike after an interstitial: Instance() hands out the shared video
    // object, which still has the handlers from RequestRewardedVideo.
    rewardBasedAdMobVideo = tr::RewardBasedVideoAd::Instance();
    AdMobVideoRequest = tr::AdRequest::Builder().Build();
    rewardBasedAdMobVideo->LoadAd(AdMobVideoRequest, videoAdMobId);
}

void AdsManager::HandleRewardBasedVideoLeftApplicationAdMob() {
    Record("HandleRewardBasedVideoLeftApplicationAdMob");
    Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

// Looks the camera up at each send, because the manager outlives scenes and a stored camera could
// belong to one already gone.
void AdsManager::SendToMainCamera(const std::string& message) {
    tr::SendMessage(tr::Engine::Get().FindWithTag("MainCamera"), message, true);
}

void AdsManager::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<AdsManagerFields>(*this, out);
    out["adsBuild"] = AdSettings::kAdsOff ? "off" : "simulated";
    // Null means no ad object exists, as in a build without ads.
    out["interstitialAdMob"] =
        interstitialAdMob ? nlohmann::json(tr::InterstitialAd::StateName(interstitialAdMob->GetState()))
                          : nlohmann::json(nullptr);
    out["rewardBasedAdMobVideo"] =
        rewardBasedAdMobVideo
            ? nlohmann::json(tr::RewardBasedVideoAd::StateName(rewardBasedAdMobVideo->GetState()))
            : nlohmann::json(nullptr);
    out["videoNetworkReady"] = tr::VideoNetwork::IsReady(videoNetworkPlacementId);
}

// The header's instance is a reference into this object, so assigning a fresh Statics resets it
// too.
AdsManager::Statics AdsManager::statics;
