// The first scene's only job: hand over to the splash screen on its first frame.
#pragma once

#include "platform/scene/Component.h"

class IntroLoading : public tr::Component {
public:
    IntroLoading();
    TR_COMPONENT(IntroLoading);
    void OnStart() override;
    void LoadSpashScreen();
};
