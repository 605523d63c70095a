/*
 * Assembles pop-ups from one fixed object tree and fills them with titles, texts and buttons.
 * BuildPopUp comes first; the helpers that take a pop-up then find its panel by path, and the
 * animation clips find their targets by name, so the names given to the objects are part of how it
 * works. A finished pop-up is left inactive, and a closed one is passed to the nearest MenuManager
 * above it.
 */
#include "ui/PopUpBuilder.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"

namespace {

constexpr float kClosedScale = 0.6f;
const tr::Color kLabelColor{0.30f, 0.20f, 0.12f, 1};

// Scales and fades the panel but only fades the dim, so the backdrop covers the whole canvas
// throughout. The track names must match the children made in BuildPopUp. The event, when there is
// one, sits on the last key, so it comes once the movement is done.
tr::AnimClip FadeClip(float fromScale, float toScale, float fromAlpha, float toAlpha, const char* event) {
    tr::AnimClip clip;
    clip.length = kPopUpAnimSeconds;
    float t = kPopUpAnimSeconds;
    clip.tracks.reserve(3);
    clip.tracks.push_back({"AnimationHolder", tr::AnimProp::Scale, {{0, fromScale}, {t, toScale}}});
    clip.tracks.push_back({"AnimationHolder", tr::AnimProp::Alpha, {{0, fromAlpha}, {t, toAlpha}}});
    clip.tracks.push_back({"Dim", tr::AnimProp::Alpha, {{0, fromAlpha}, {t, toAlpha}}});
    if (event) clip.events.push_back({t, event, {}});
    return clip;
}

// A still pose: both keys of every track hold the same value, and no event is attached.
tr::AnimClip HoldClip(float scale, float alpha) {
    tr::AnimClip clip = FadeClip(scale, scale, alpha, alpha, nullptr);
    clip.length = 0;
    return clip;
}

// Reuses a child that is already there, so helpers called repeatedly share one holder.
tr::GameObject* Holder(tr::GameObject* parent, const std::string& name) {
    if (tr::GameObject* go = parent->FindAny(name)) return go;
    return tr::ui::MakeStretch(parent, name);
}

}  // namespace

tr::GameObject* BuildPopUp(tr::GameObject* popUpsParent, const std::string& name, tr::Vec2 size,
                           PopUpStart start) {
    tr::GameObject* root = tr::ui::MakeStretch(popUpsParent, name);

    tr::GameObject* dimGo = tr::ui::MakeStretch(root, "Dim");
    auto* dim = dimGo->AddComponent<tr::Image>();
    dim->sprite = "ui/dim.svg";
    dim->raycastTarget = true;  // taps beside the panel must not reach the screen behind

    tr::GameObject* holder = tr::ui::MakeRect(root, "AnimationHolder", {0, 0}, size);
    holder->AddComponent<tr::CanvasGroup>();
    tr::GameObject* body = tr::ui::MakeStretch(holder, "Body");
    body->AddComponent<tr::Image>()->sprite = "ui/panel.svg";

    root->AddComponent<Menu>();
    auto* anim = root->AddComponent<tr::Animator>();
    // Each still state has the values its moving clip ends with: Close ends at scale 0.6 and alpha
    // 0, just as Closed holds, and Open ends at 1 and 1 like Opened. Change them together or the
    // panel jumps at the end.
    anim->AddState("Closed", HoldClip(kClosedScale, 0));
    anim->AddState("Open", FadeClip(kClosedScale, 1, 0, 1, "MenuOpened"), "Opened");
    anim->AddState("Opened", HoldClip(1, 1));
    anim->AddState("Close", FadeClip(1, kClosedScale, 1, 0, "MenuClosed"), "Closed");
    anim->SetDefaultState("Closed");
    anim->AddTransition({"", "Open", "tOpen", "", true});
    anim->AddTransition({"", "Close", "tClose", "", true});

    root->SetActive(false);
    if (start == PopUpStart::Closed) {
        // The search starts at popUpsParent itself and stops at the first manager found, so the
        // pop-up is handed over once. With no manager above, it simply stays inactive.
        for (tr::GameObject* go = popUpsParent; go; go = go->Parent()) {
            if (auto* manager = go->GetComponent<MenuManager>()) {
                manager->PopUpBuilt(root);
                break;
            }
        }
    }
    return root;
}

// The helpers below use the result unchecked, so popUp must come from BuildPopUp.
tr::GameObject* PopUpBody(tr::GameObject* popUp) {
    return popUp->FindAny("AnimationHolder/Body");
}

tr::Text* AddPopUpTitle(tr::GameObject* popUp, const std::string& titleKey) {
    tr::GameObject* body = PopUpBody(popUp);
    auto* bodyRt = body->GetComponent<tr::RectTransform>();
    // The title leaves 110 px free on each side: a panel 1000 wide gets a title 780 wide. The
    // width 800 stands in when the body has no RectTransform.
    float w = bodyRt ? bodyRt->Size().x : 800;
    tr::GameObject* header = tr::ui::MakeRect(body, "HeaderHolder", {0, -85}, {w - 220, 110}, {0.5f, 1});
    tr::Text* t = tr::ui::MakeLabel(header, "TextHeader", {0, 0}, {w - 220, 110}, titleKey, 64);
    t->bold = true;
    t->color = kLabelColor;
    return t;
}

tr::Text* AddPopUpText(tr::GameObject* popUp, const std::string& textKey, tr::Vec2 pos, tr::Vec2 size,
                       float fontSize) {
    tr::GameObject* content = Holder(PopUpBody(popUp), "ContentHolder");
    tr::GameObject* bg = content->FindAny("TextBG");
    // Only the call that creates TextBG uses pos. A further text on the same pop-up goes to the
    // centre of the existing TextBG.
    if (!bg) bg = tr::ui::MakeRect(content, "TextBG", pos, size);
    tr::Text* t = tr::ui::MakeLabel(bg, "TextMessage", {0, 0}, size, textKey, fontSize);
    t->color = kLabelColor;
    return t;
}

tr::Button* AddWideButton(tr::GameObject* parent, const std::string& name, const std::string& labelKey,
                          tr::Vec2 pos, tr::Vec2 size, tr::ClickHandler onClick, const std::string& style,
                          tr::Vec2 anchor) {
    tr::Button* b = tr::ui::MakeButton(parent, name, pos, size, "ui/btnWide" + style + ".svg",
                                       std::move(onClick), anchor);
    // The label follows the button's size: at 360 x 130 its box is 320 x 110 and its font size
    // 54.6.
    tr::Text* t = tr::ui::MakeLabel(b->gameObject, "Label", {0, 4}, {size.x - 40, size.y - 20}, labelKey,
                                    size.y * 0.42f);
    t->bold = true;
    t->color = {1, 1, 1, 1};
    return b;
}

void PlaceLabelBesideIcon(tr::Button* b, float labelX, float iconRight) {
    tr::GameObject* label = b->gameObject->FindAny("Label");
    if (!label) return;
    label->localPosition.x = labelX;
    if (auto* rt = label->GetComponent<tr::RectTransform>()) {
        const tr::Vec2 size = rt->Size();
        // The box is centred on labelX, so twice the distance to the icon puts its left edge at
        // the icon's right edge. With labelX 30 and iconRight -90 a box 320 wide becomes 240; a
        // narrower box keeps its width. labelX must be greater than iconRight, or the width is not
        // positive.
        rt->SetSize({std::min(size.x, 2 * (labelX - iconRight)), size.y});
    }
}

tr::Button* AddPopUpButton(tr::GameObject* popUp, const std::string& name, const std::string& labelKey,
                           tr::Vec2 pos, tr::ClickHandler onClick, const std::string& style) {
    return AddWideButton(PopUpBody(popUp), name, labelKey, pos, {360, 130}, std::move(onClick), style);
}

tr::Button* AddRoundIconButton(tr::GameObject* parent, const std::string& name, tr::Vec2 pos, float size,
                               const std::string& icon, tr::ClickHandler onClick, tr::Vec2 anchor) {
    // The icons are drawn on their own round base.
    return tr::ui::MakeButton(parent, name, pos, {size, size}, "ui/" + icon + ".svg", std::move(onClick),
                              anchor);
}

tr::Button* AddPopUpCloseButton(tr::GameObject* popUp, const std::string& name, tr::ClickHandler onClick) {
    // Anchored to the corner, so the offset of -30 moves it inwards whatever the panel's size.
    return AddRoundIconButton(PopUpBody(popUp), name, {-30, -30}, 130, "iconClose", std::move(onClick),
                              {1, 1});
}
