// placeholder until the navigation work lands: replaced by one file per scene builder.
#include "platform/Engine.h"
#include "scenes/Scenes.h"

void BuildFirstScene() {
    BuildLongLivedObjects();
    std::string err;
    tr::Engine::Get().LoadScene("Room", &err);
}
void BuildSplashScene() {}
void BuildHomeScene() {}
void BuildMapScene() {}
