// The first-play tutorial: a hand shows the four kinds of play (a tool over dirt, a tap, a drag, the hint
// button), each step waiting for the player to do the same and shown again after 5 idle seconds. Items and
// tools read its phase and its anchors to accept only what the current step asks for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

class CleaningTool;
class Item;

// The tutorial's anchors and timers, all in the dump.
struct TutorialFields {
    tr::Animator* animPointer = nullptr;  // the hand; its parent is the tutorial overlay
    tr::Button* btnHints = nullptr;
    tr::GameObject* F1Start = nullptr;  // the slot of tool 1: holds "Tool01Mask" and in it the tool
    tr::GameObject* F1End = nullptr;    // over one of that tool's dirts
    tr::GameObject* F2Start =
        nullptr;  // its first child is the item to tap; none where no tap finishes at once
    tr::GameObject* F3Start = nullptr;  // its first child is the item to drag
    tr::GameObject* F3End = nullptr;    // where that item belongs
    tr::GameObject* F4Start = nullptr;  // at the hint button
    CleaningTool* ct1 = nullptr;
    // The routine's timers, in seconds: the two demonstrated moves and the two idle waits.
    float lerpTime = 0;
    float lerpTime2 = 0;
    float showAgainTime = 0;
    float showAgainTime2 = 0;
    TR_DUMP_FIELDS(TutorialFields, animPointer, btnHints, F1Start, F1End, F2Start, F3Start, F3End, F4Start,
                   ct1, lerpTime, lerpTime2, showAgainTime, showAgainTime2)
};

class Tutorial : public tr::Component, public TutorialFields {
public:
    TR_COMPONENT(Tutorial);
    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        bool bTutorial = false;
        int32_t TutorialPhase = 0;
        tr::Ref<Tutorial> Instance;
        TR_DUMP_FIELDS(Statics, bTutorial, TutorialPhase, Instance)
    };
    static Statics statics;
    static inline bool& bTutorial = statics.bTutorial;
    static inline int32_t& TutorialPhase = statics.TutorialPhase;
    static Tutorial* Instance() { return s_instance.Get(); }

    void OnStart() override;
    // Shows the step the phase stands at, then starts itself again by name for the next one.
    tr::Routine TutorialProgress();
    // Removes the tutorial overlay and switches the tutorial off for this room.
    void DestroyTut();
    // Whether the tutorial shows the item that starts on this anchor of the room (so it must lie there).
    bool ShowsItemAt(const std::string& anchorName) const;

    void DumpFields(nlohmann::json& out) const override;

private:
    tr::Routine ToolStep();
    tr::Routine TapStep();
    tr::Routine DragStep();
    tr::Routine HintStep();
    tr::Routine AwaitPlayer(float& idle, int32_t waiting, std::function<bool()> held);
    void Restart();
    void Trigger(const char* reset, const char* set);
    tr::GameObject* Hand() const { return animPointer->gameObject; }

    tr::Vec3 m_itemPosition;  // the step-3 item's local position when the hand lets go of it
    static inline tr::Ref<Tutorial>& s_instance = statics.Instance;
};
