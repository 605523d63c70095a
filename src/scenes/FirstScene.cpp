// The first scene: makes the objects that live for the whole run, then hands over to the splash.
#include "platform/engine/Engine.h"
#include "scenes/IntroLoading.h"
#include "scenes/Scenes.h"
#include "ui/ScreenParts.h"

void BuildFirstScene() {
    BuildLongLivedObjects();
    BuildMainCameraObject()->AddComponent<IntroLoading>();
}
