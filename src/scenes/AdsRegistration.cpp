/*
 * Registers the ad manager's static dump and reset functions with StateDump.
 */
#include "ads/AdsManager.h"
#include "platform/core/StateDump.h"
#include "scenes/Scenes.h"

void RegisterAds() {
    tr::StateDump::RegisterStatics("AdsManager", &AdsManager::DumpStatics, &AdsManager::ResetStatics);
}
