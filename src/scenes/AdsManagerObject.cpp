// The long-lived ad manager: one object for the whole run, created before the first scene.
#include "ads/AdSettings.h"
#include "ads/AdsManager.h"
#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"

tr::GameObject* BuildAdsManagerObject() {
    tr::Engine& e = tr::Engine::Get();
    // Its fields are set before it is created, as a scene would set them.
    e.BeginBuild();
    tr::GameObject* go = e.CreateObject("AdsManager");
    auto* ads = go->AddComponent<AdsManager>();
    ads->videoNetworkGameId = AdSettings::videoNetworkGameId;
    ads->videoNetworkPlacementId = AdSettings::videoNetworkPlacementId;
    e.DontDestroyOnLoad(go);
    e.EndBuild();
    return go;
}
