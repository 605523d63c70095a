#include "ads/AdsManager.h"
#include "platform/StateDump.h"
#include "scenes/Scenes.h"

void RegisterAds() {
    tr::StateDump::RegisterStatics("AdsManager", &AdsManager::DumpStatics, &AdsManager::ResetStatics);
}
