#include "diagnostics/FPS_Counter.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/Scenes.h"

tr::GameObject* BuildFpsLabelObject() {
    // Its own canvas above every screen, on a dark plate so green reads on the light rooms. Bottom centre
    // is the one strip no screen or pop-up puts a button in (the corners and the top edge all have them).
    tr::GameObject* canvas = tr::ui::MakeCanvas("FPSCanvas", "Overlay", 100);
    tr::Image* plate = tr::ui::MakeImage(canvas, "FPSBackground", {0, 45}, {270, 60}, "", {0.5f, 0});
    plate->color = {0, 0, 0, 0.55f};
    plate->raycastTarget = false;
    tr::Text* label = tr::ui::MakeText(plate->gameObject, "FPS_Counter", {0, 0}, {250, 50}, "", 36);
    label->bold = true;
    label->gameObject->AddComponent<FPS_Counter>();
    tr::Engine::Get().DontDestroyOnLoad(canvas);
    return canvas;
}
