// The navigation and menu statics for the state dump.
#include "engagement/Rate.h"
#include "platform/core/StateDump.h"
#include "scenes/Scenes.h"
#include "ui/EscapeButtonManager.h"
#include "ui/MenuManager.h"

// Pairs a dump function with a reset function for each class. The functions are passed as
// pointers, so nothing is dumped or reset here; that waits until StateDump calls them.
void RegisterNavigation() {
    using tr::StateDump;
    StateDump::RegisterStatics("MenuManager", &MenuManager::DumpStatics, &MenuManager::ResetStatics);
    StateDump::RegisterStatics("EscapeButtonManager", &EscapeButtonManager::DumpStatics,
                               &EscapeButtonManager::ResetStatics);
    StateDump::RegisterStatics("Rate", &Rate::DumpStatics, &Rate::ResetStatics);
}
