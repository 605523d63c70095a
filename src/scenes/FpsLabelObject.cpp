#include "diagnostics/FPS_Counter.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/Scenes.h"

tr::GameObject* BuildFpsLabelObject() {
    // Its own canvas above every screen, just under the ad banner, on a dark plate so green reads on
    // the light rooms.
    tr::GameObject* canvas = tr::ui::MakeCanvas("FPSCanvas", "Overlay", 100);
    tr::Image* plate = tr::ui::MakeImage(canvas, "FPSBackground", {150, -100}, {270, 60}, "", {0, 1});
    plate->color = {0, 0, 0, 0.55f};
    plate->raycastTarget = false;
    tr::Text* label = tr::ui::MakeText(plate->gameObject, "FPS_Counter", {0, 0}, {250, 50}, "", 36);
    label->bold = true;
    label->gameObject->AddComponent<FPS_Counter>();
    tr::Engine::Get().DontDestroyOnLoad(canvas);
    return canvas;
}
