// The scene "Splash": the logo over the splash picture and the loading bar "ProgressBar".
#include "platform/ui/UiBuilder.h"
#include "scenes/Scenes.h"
#include "scenes/SplashScene.h"
#include "ui/ScreenParts.h"

namespace ui = tr::ui;

void BuildSplashScene() {
    // SplashScene looks its bar up by the name "ProgressBar" when it starts; under another name
    // the next scene would still load, but the bar would stay empty.
    BuildMainCameraObject()->AddComponent<SplashScene>();
    tr::GameObject* canvas = ui::MakeCanvas("Canvas", "UI", 0);
    ui::MakeImage(canvas, "Background", {0, 0}, {2400, 1920}, "ui/splashBackground.svg")->raycastTarget =
        false;
    tr::Image* logo = ui::MakeImage(canvas, "Logo", {0, 140}, {1080, 360}, "ui/logo.svg");
    logo->raycastTarget = false;
    AddShadowedLabel(logo->gameObject, "TextLogo", {0, 0}, {700, 140}, "home.logo", 104);
    ui::MakeImage(canvas, "ProgressBarBg", {0, -260}, {800, 60}, "ui/loadingBarBg.svg")->raycastTarget =
        false;
    tr::Image* bar = ui::MakeImage(canvas, "ProgressBar", {0, -260}, {800, 60}, "ui/loadingBarFill.svg");
    bar->raycastTarget = false;
    // Starts empty because SplashScene::LoadScene only ever adds to the fill: 0.05 every 0.05
    // seconds, so a full bar takes about a second.
    bar->fillAmount = 0;
    AddShadowedLabel(canvas, "TextLoading", {0, -350}, {800, 80}, "splash.loading", 48);
}
