/*
 * Builds the sound, ads and escape-button managers through their own builders, then
 * GlobalVariables, which is marked to survive scene loads.
 */
#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"
#include "state/GlobalVariables.h"

void BuildLongLivedObjects() {
    BuildSoundManagerObject();
    BuildAdsManagerObject();
    BuildEscapeButtonManagerObject();
    tr::GameObject* gv = tr::Engine::Get().CreateObject("GlobalVariables");
    gv->AddComponent<GlobalVariables>();
    tr::Engine::Get().DontDestroyOnLoad(gv);
}
