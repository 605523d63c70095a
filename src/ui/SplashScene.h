// The splash screen: counts the program's starts, fills the loading bar and then opens the home screen.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

class SplashScene : public tr::Component {
public:
    TR_COMPONENT(SplashScene);

    int32_t appStartedNumber = 0;
    tr::Image* progressBar = nullptr;
    float myProgress = 0;
    std::string sceneToLoad;

    void OnStart() override;
    tr::Routine LoadScene();
    void DumpFields(nlohmann::json& out) const override;
};
