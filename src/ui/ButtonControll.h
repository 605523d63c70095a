// Press feedback for a button: the "bPointerIn" animation while held, the "Highlighted" one when the
// pointer slides off (which also makes the button unpressable until the next press), and an interstitial
// asked for on every accepted press.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

// The press feedback's switches, in the dump (the animator and button read as whether they are there).
struct ButtonControllFields {
    bool changeInteractable = true;
    bool bPointerUp = true;
    TR_DUMP_FIELDS(ButtonControllFields, changeInteractable, bPointerUp)
};

class ButtonControll : public tr::Component, public ButtonControllFields {
public:
    TR_COMPONENT(ButtonControll);

    tr::Animator* anim = nullptr;
    tr::Button* btn = nullptr;

    void OnStart() override;
    unsigned PointerEvents() const override { return tr::kPointerDown | tr::kPointerUp | tr::kPointerExit; }
    void OnPointerDown(const tr::PointerEvent&) override;
    void OnPointerUp(const tr::PointerEvent&) override;
    void OnPointerExit(const tr::PointerEvent&) override;

    void DumpFields(nlohmann::json& out) const override;
};

// Gives a button its press animation (pressed, released, highlighted) and a ButtonControll.
ButtonControll* AddPressFeedback(tr::Button* button);
