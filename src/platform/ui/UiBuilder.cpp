/*
 * Builds UI objects in layers: MakeCanvas makes the root, MakeRect a placed child, and the image,
 * text and button helpers add their component to such a child. MakeLabel goes through MakeText and
 * then binds a string key. The helpers return the new object or component, so the caller can go on
 * adjusting it.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

namespace tr::ui {

GameObject* MakeCanvas(const std::string& name, const std::string& sortingLayer, int sortingOrder) {
    GameObject* go = Engine::Get().CreateObject(name);
    auto* rt = go->AddComponent<RectTransform>();
    rt->isCanvasRoot = true;
    auto* cv = go->AddComponent<Canvas>();
    cv->sortingLayer = sortingLayer;
    cv->sortingOrder = sortingOrder;
    // Scaling by the inverse makes one local unit under the canvas one reference pixel, so
    // children can use pixel sizes directly.
    go->localScale = {1 / Canvas::kReferencePixelsPerUnit, 1 / Canvas::kReferencePixelsPerUnit, 1};
    float ppu = Engine::Get().PixelsPerUnit();
    // Screen pixels become world units, then reference pixels: a 1920 pixel width at ppu 100 is
    // 19.2 units, times kReferencePixelsPerUnit. The size is taken once, at creation.
    rt->canvasSize = {Engine::Get().ScreenWidth() / ppu * Canvas::kReferencePixelsPerUnit,
                      Engine::Get().ScreenHeight() / ppu * Canvas::kReferencePixelsPerUnit};
    return go;
}

GameObject* MakeRect(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor) {
    GameObject* go = Engine::Get().CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // Equal anchors pin the rectangle to one point of the parent, so sizeDelta is its full size
    // and does not grow with the parent.
    rt->anchorMin = rt->anchorMax = anchor;
    // The pivot is the centre whatever the anchor, so pos places the middle of the rectangle.
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return go;
}

GameObject* MakeStretch(GameObject* parent, const std::string& name) {
    GameObject* go = Engine::Get().CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->SetOffsets({0, 0}, {0, 0});
    return go;
}

Image* MakeImage(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                 Vec2 anchor) {
    GameObject* go = MakeRect(parent, name, pos, size, anchor);
    auto* im = go->AddComponent<Image>();
    im->sprite = sprite;
    return im;
}

Text* MakeText(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
               float fontSize, Vec2 anchor) {
    GameObject* go = MakeRect(parent, name, pos, size, anchor);
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

Text* MakeLabel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& key,
                float fontSize, TextArgs args, Vec2 anchor) {
    Text* t = MakeText(parent, name, pos, size, "", fontSize, anchor);
    // SetKey replaces the text passed above and records the key, which lets SwitchLanguage refresh
    // the label.
    t->SetKey(key, std::move(args));
    return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                   const std::string& sprite, ClickHandler onClick, Vec2 anchor) {
    Image* im = MakeImage(parent, name, pos, size, sprite, anchor);
    // The button shares the image's object, so both use one rectangle.
    auto* b = im->gameObject->AddComponent<Button>();
    b->onClick.push_back(std::move(onClick));
    return b;
}

}  // namespace tr::ui
