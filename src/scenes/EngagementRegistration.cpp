// The store pages the game may open.
#include "engagement/StoreSettings.h"
#include "platform/engine/UrlOpener.h"
#include "scenes/Scenes.h"

void RegisterEngagement() {
    tr::UrlOpener::Allow(StoreSettings::rateUrlAndroid);
    tr::UrlOpener::Allow(StoreSettings::rateUrlIOS);
}
