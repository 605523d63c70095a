// The splash screen: counts the program's starts, fills the loading bar and then opens the home screen.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

// The splash's progress, all in the dump.
struct SplashSceneFields {
    int32_t appStartedNumber = 0;
    tr::Image* progressBar = nullptr;
    float myProgress = 0;
    std::string sceneToLoad;
    TR_DUMP_FIELDS(SplashSceneFields, appStartedNumber, progressBar, myProgress, sceneToLoad)
};

class SplashScene : public tr::Component, public SplashSceneFields {
public:
    TR_COMPONENT(SplashScene);

    void OnStart() override;
    tr::Routine LoadScene();
    void DumpFields(nlohmann::json& out) const override;
};
