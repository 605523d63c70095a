// Daily rewards and the rate prompt: their statics and the store pages the game may open.
#include "engagement/DailyRewards.h"
#include "engagement/StoreSettings.h"
#include "platform/core/StateDump.h"
#include "platform/core/UrlOpener.h"
#include "scenes/Scenes.h"

void RegisterEngagement() {
    tr::StateDump::RegisterStatics("DailyRewards", &DailyRewards::DumpStatics, &DailyRewards::ResetStatics);
    tr::UrlOpener::Allow(StoreSettings::rateUrlAndroid);
    tr::UrlOpener::Allow(StoreSettings::rateUrlIOS);
}
