/*
 * Creates the camera, canvas, blocking layer and ready-made pop-ups that a menu screen is put
 * together from. The canvas comes first, because it carries the MenuManager that BuildPopUp looks
 * for among the parents of each new pop-up. The pop-ups are built through the shared pop-up
 * helpers and returned inactive, with their buttons already wired.
 */
#include "ui/ScreenParts.h"

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "ui/DynamicContentSize.h"
#include "ui/MenuManager.h"
#include "ui/PopUpBuilder.h"
#include "ui/UiSounds.h"

namespace ui = tr::ui;

tr::GameObject* BuildMainCameraObject() {
    tr::GameObject* cam = tr::Engine::Get().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<tr::Camera>();
    return cam;
}

tr::GameObject* BuildScreenCanvas(MenuManager** manager) {
    tr::GameObject* canvas = ui::MakeCanvas("Canvas", "UI", 0);
    MenuManager* mm = canvas->AddComponent<MenuManager>();
    mm->CloseBuiltPopUpsAtStart();
    if (manager) *manager = mm;
    return canvas;
}

tr::GameObject* BuildBlockAllLayer(tr::GameObject* canvas) {
    tr::GameObject* go = ui::MakeStretch(canvas, "BlockAll");
    auto* im = go->AddComponent<tr::Image>();
    // Fully transparent: the layer is there to stop taps, not to be seen, and its CanvasGroup
    // decides whether it does.
    im->color = {0, 0, 0, 0};
    go->AddComponent<tr::CanvasGroup>()->blocksRaycasts = false;
    return go;
}

tr::GameObject* BuildCrossPromotionPopUp(tr::GameObject* popUps, tr::ClickHandler onClose) {
    tr::GameObject* p = BuildPopUp(popUps, "PopUpCrossPromotion", {1400, 860});
    AddPopUpTitle(p, "games.title");
    AddPopUpCloseButton(p, "btnClose", std::move(onClose));
    tr::GameObject* body = PopUpBody(p);
    tr::GameObject* content = ui::MakeStretch(body, "ContentHolder");
    // One row sized to its cards each time the pop-up shows; the first card sits at the right end.
    tr::GameObject* list = ui::MakeRect(content, "GamesList", {0, -40}, {1300, 500});
    auto* sizing = list->AddComponent<DynamicContentSize>();
    sizing->isVertical = false;
    sizing->itemSpacing = 40;
    sizing->sizeWhenShown = true;
    // One card: its object name, the string table keys of its two texts, and its picture.
    struct Game {
        const char* name;
        const char* titleKey;
        const char* lineKey;
        const char* picture;
    };
    const Game games[] = {
        {"GameAttic", "games.attic.title", "games.attic.line", "tools/Duster.svg"},
        {"GameKitchen", "games.kitchen.title", "games.kitchen.line", "tools/Sponge.svg"},
        {"GameGarden", "games.garden.title", "games.garden.line", "tools/Brush.svg"},
    };
    // The bound 3 and the factor (1 - i) below both depend on the number of games; adding one
    // means changing both.
    for (int i = 0; i < 3; ++i) {
        const Game& g = games[i];
        // Cards sit at x = 420, 0 and -420: a width of 380 plus the spacing of 40 set above.
        // Together they take 1220 of the list's 1300.
        tr::Image* card = ui::MakeImage(list, g.name, {(1 - i) * 420.0f, 0}, {380, 500}, "ui/panelSmall.svg");
        card->raycastTarget = false;
        ui::MakeImage(card->gameObject, "Picture", {0, 120}, {170, 170}, g.picture)->raycastTarget = false;
        tr::Text* t = ui::MakeLabel(card->gameObject, "Title", {0, -10}, {340, 70}, g.titleKey, 46);
        t->bold = true;
        t->color = {0.30f, 0.20f, 0.12f, 1};
        ui::MakeLabel(card->gameObject, "Line", {0, -95}, {340, 100}, g.lineKey, 32)->color = {0.42f, 0.30f,
                                                                                               0.20f, 1};
        tr::Text* soon = ui::MakeLabel(card->gameObject, "Soon", {0, -185}, {300, 50}, "games.soon", 32);
        soon->bold = true;
        soon->color = {0.20f, 0.55f, 0.25f, 1};
    }
    return p;
}

tr::GameObject* BuildMessagePopUp(tr::GameObject* popUps, MenuManager* manager, tr::ClickHandler onOk) {
    tr::GameObject* p = BuildPopUp(popUps, "PopUpMessage", {1000, 640});
    AddPopUpTitle(p, "");
    AddPopUpText(p, "", {0, 20}, {840, 260}, 44);
    // A handler passed in replaces this one entirely, so it has to play the click and close the
    // pop-up itself if that is wanted. The default one keeps the bare manager pointer, which must
    // stay valid as long as the button can be tapped.
    if (!onOk.run)
        onOk = {"MenuManager.ClosePopUpMenu", [manager, p] {
                    uisound::ButtonClick();
                    if (manager) manager->ClosePopUpMenu(p);
                }};
    AddPopUpButton(p, "btnOk", "common.ok", {0, -210}, std::move(onOk), "Green");
    return p;
}

void AddShadowedLabel(tr::GameObject* parent, const std::string& name, tr::Vec2 pos, tr::Vec2 size,
                      const std::string& textKey, float fontSize) {
    // The shadow is made first so that the white text is drawn over it, 4 px right and 5 px down
    // from it. They are two separate labels: code that changes the text later must change both,
    // the other one being name + "Shadow".
    tr::Text* shadow = ui::MakeLabel(parent, name + "Shadow", pos + tr::Vec2{4, -5}, size, textKey, fontSize);
    shadow->bold = true;
    shadow->color = {0.25f, 0.15f, 0.1f, 0.55f};
    tr::Text* t = ui::MakeLabel(parent, name, pos, size, textKey, fontSize);
    t->bold = true;
    t->color = {1, 1, 1, 1};
}
