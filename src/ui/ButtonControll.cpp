/*
 * Plays a button's press animation from pointer events and asks for an ad on each accepted press.
 * The handlers steer the animator through "bPointerIn" and "Highlighted", names that must match
 * the transitions AddPressFeedback sets up. Both the animator and the button are looked up on the
 * same object at start, and either may be absent.
 */
#include "ui/ButtonControll.h"

#include "ads/AdsManager.h"
#include "platform/scene/GameObject.h"

void ButtonControll::OnStart() {
    anim = gameObject->GetComponent<tr::Animator>();
    btn = gameObject->GetComponent<tr::Button>();
}

void ButtonControll::OnPointerDown(const tr::PointerEvent&) {
    if (!btn) return;
    // With changeInteractable set, a disabled button still takes the press, because OnPointerExit
    // may have disabled it and this press is what enables it again.
    if (!changeInteractable && !btn->interactable) return;
    // One press counts until the pointer is lifted; sliding off does not reset this.
    if (!bPointerUp) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAdMob();
    btn->interactable = true;
    bPointerUp = false;
    if (anim) anim->SetBool("bPointerIn", true);
}

void ButtonControll::OnPointerUp(const tr::PointerEvent&) {
    bPointerUp = true;
    if (anim) anim->SetBool("bPointerIn", false);
}

void ButtonControll::OnPointerExit(const tr::PointerEvent&) {
    if (anim) anim->SetBool("bPointerIn", false);
    if (changeInteractable) {
        if (btn) btn->interactable = false;
        if (anim) anim->SetTrigger("Highlighted");
    }
}

void ButtonControll::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<ButtonControllFields>(*this, out);
    out["anim"] = anim != nullptr;
    out["btn"] = btn != nullptr;
}

namespace {
tr::AnimClip ScaleClip(float from, float to, float seconds) {
    tr::AnimClip clip;
    clip.length = seconds;
    clip.tracks.push_back({"", tr::AnimProp::Scale, {{0, from}, {seconds, to}}});
    return clip;
}
}  // namespace

ButtonControll* AddPressFeedback(tr::Button* button) {
    tr::GameObject* go = button->gameObject;
    auto* anim = go->AddComponent<tr::Animator>();
    anim->AddState("Normal", ScaleClip(1, 1, 0));
    anim->AddState("Pressed", ScaleClip(1, 0.92f, 0.08f));
    // Begins at 0.92, where "Pressed" ends, so a full press and release has no jump in scale.
    anim->AddState("Released", ScaleClip(0.92f, 1, 0.08f), "Normal");
    tr::AnimClip highlighted;
    highlighted.length = 0.3f;
    // Grows from the pressed size slightly past full size, then settles at 1.
    highlighted.tracks.push_back({"", tr::AnimProp::Scale, {{0, 0.92f}, {0.15f, 1.06f}, {0.3f, 1}}});
    anim->AddState("Highlighted", highlighted, "Normal");
    anim->SetDefaultState("Normal");
    anim->AddTransition({"", "Highlighted", "Highlighted", "", true});
    anim->AddTransition({"Normal", "Pressed", "", "bPointerIn", true});
    anim->AddTransition({"Highlighted", "Pressed", "", "bPointerIn", true});
    anim->AddTransition({"Released", "Pressed", "", "bPointerIn", true});
    // "Pressed" is left through this only when the flag drops, so the button stays small while
    // held.
    anim->AddTransition({"Pressed", "Released", "", "bPointerIn", false});
    return go->AddComponent<ButtonControll>();
}
