#include "room/Tutorial.h"

#include "platform/core/Log.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "state/GameData.h"

using tr::Engine;
using tr::GameObject;
using tr::Vec3;
using tr::WaitForEndOfFrame;
using tr::WaitForSeconds;

namespace {

// A player who does nothing this long sees the step shown again.
constexpr float kShowAgainAfter = 5.0f;

float FrameTime() {
    return Engine::Get().Time().deltaTime;
}

GameObject* FirstChild(GameObject* go) {
    return go && go->ChildCount() > 0 ? go->Child(0) : nullptr;
}

}  // namespace

void Tutorial::OnStart() {
    s_instance = this;
    if (animPointer) Hand()->SetActive(true);
    if (GameData::TutorialShown == 0 || GameData::TestTutorial) {
        if (GameData::TestTutorial) GameData::TutorialShown = 0;
        TutorialPhase = 1;
        StartRoutine("TutorialProgress", TutorialProgress());
    }
    if (btnHints) btnHints->interactable = false;
}

void Tutorial::DestroyTut() {
    if (animPointer && Hand()->Parent()) Engine::Get().Destroy(Hand()->Parent());
    StopAllRoutines();
    enabled = false;
}

bool Tutorial::ShowsItemAt(const std::string& anchorName) const {
    for (const GameObject* a : {F1End, F2Start, F3Start})
        if (a && a->name == anchorName) return true;
    return false;
}

void Tutorial::Restart() {
    StartRoutine("TutorialProgress", TutorialProgress());
}

void Tutorial::Trigger(const char* reset, const char* set) {
    if (reset) animPointer->ResetTrigger(reset);
    if (set) animPointer->SetTrigger(set);
}

tr::Routine Tutorial::TutorialProgress() {
    if (!animPointer || !F1Start || !F1End || !F3Start || !F3End || !F4Start) {
        tr::Log::Error("the tutorial's scene data is incomplete");
        return {};
    }
    if (TutorialPhase <= 2) return ToolStep();
    if (TutorialPhase <= 4) return TapStep();
    if (TutorialPhase <= 7) return DragStep();
    if (TutorialPhase <= 9) return HintStep();
    return {};
}

// Step 1: the hand takes tool 1 from its slot over to a dirt and lets it fly home.
tr::Routine Tutorial::ToolStep() {
    GameObject* hand = Hand();
    hand->SetPosition(F1Start->Position());
    hand->localScale = {-1, 1, 1};
    co_await WaitForSeconds{1};
    GameObject* mask = F1Start->FindAny("Tool01Mask");
    ct1 = FirstChild(mask) ? FirstChild(mask)->GetComponent<CleaningTool>() : nullptr;
    if (!ct1) {
        tr::Log::Error("the tutorial finds no tool in Tool01Mask");
        TutorialPhase = 3;
        Restart();
        co_return;
    }
    Trigger(nullptr, "tStart");
    co_await WaitForSeconds{0.5f};
    Trigger("tStart", "tDrag");
    hand->localScale = {1, 1, 1};
    ct1->gameObject->SetParent(hand, true);
    ct1->gameObject->localPosition = {0, 0, 0};
    ct1->gameObject->SetSiblingIndex(0);  // under the hand's picture: the finger holds it
    lerpTime = 0;
    while (lerpTime < 1.1f) {
        lerpTime += FrameTime();
        hand->SetPosition(Vec3::Lerp(F1Start->Position(), F1End->Position(), lerpTime));
        co_await WaitForEndOfFrame{};
    }
    Trigger("tDrag", "tRelease");
    co_await WaitForSeconds{0.5f};
    ct1->StartMoveBack();
    // A slow drag is never interrupted by a repeat.
    co_await AwaitPlayer(showAgainTime, 2, [tool = ct1] { return tool->bDrag; });
}

// Step 2: the hand presses an item that changes when tapped, and waits for the player's tap.
tr::Routine Tutorial::TapStep() {
    GameObject* item = FirstChild(F2Start);
    if (!item) {
        // A room with nothing a tap finishes at once goes on to the drag.
        TutorialPhase = 5;
        Restart();
        TutorialPhase = 6;
        co_return;
    }
    Hand()->SetPosition(F2Start->Position());
    co_await WaitForSeconds{2};
    Trigger(nullptr, "tStart");
    TutorialPhase = 4;
    while (TutorialPhase == 4) co_await WaitForEndOfFrame{};
    Trigger("tStart", "tFadeOut");
    co_await WaitForSeconds{1};
    Trigger("tFadeOut", nullptr);
    Restart();
    TutorialPhase = 6;
}

// Step 3: the hand drags an item to where it belongs; the item glides back for the player to do it.
tr::Routine Tutorial::DragStep() {
    GameObject* hand = Hand();
    hand->SetPosition(F3Start->Position());
    co_await WaitForSeconds{2};
    Trigger(nullptr, "tStart");
    GameObject* itemObject = FirstChild(F3Start);
    tr::Ref<Item> item = itemObject ? itemObject->GetComponent<Item>() : nullptr;
    if (itemObject)
        if (auto* sr = itemObject->GetComponent<tr::SpriteRenderer>()) {
            sr->sortingLayer = "UI";
            sr->sortingOrder = -1;
        }
    co_await WaitForSeconds{2};
    Trigger("tStart", "tDrag");
    lerpTime2 = 0;
    do {
        lerpTime2 += FrameTime();
        hand->SetPosition(Vec3::Lerp(F3Start->Position(), F3End->Position(), lerpTime2));
        if (item) item->gameObject->SetPosition(hand->Position());
        co_await WaitForEndOfFrame{};
    } while (lerpTime2 < 1.1f);
    Trigger("tDrag", "tRelease");
    if (item) m_itemPosition = item->gameObject->localPosition;
    lerpTime2 = 0;
    co_await WaitForSeconds{0.5f};
    while (lerpTime2 < 1.1f) {
        lerpTime2 += 2 * FrameTime();
        if (item) item->gameObject->localPosition = Vec3::Lerp(m_itemPosition, {0, 0, 0}, lerpTime2);
        co_await WaitForEndOfFrame{};
    }
    Trigger("tRelease", nullptr);
    co_await WaitForSeconds{0.5f};
    // The item in the player's hand holds the repeat back, as the tool does in step 1.
    co_await AwaitPlayer(showAgainTime2, 7, [item] { return item && item->bDrag; });
}

// The player's turn in step 1 or 3 (phase `waiting`): after 5 idle seconds the step is shown again (the phase
// before), once done (the phase after) the next step follows 1.5 s later.
tr::Routine Tutorial::AwaitPlayer(float& idle, int32_t waiting, std::function<bool()> held) {
    TutorialPhase = waiting;
    idle = FrameTime();
    co_await WaitForEndOfFrame{};
    for (;;) {
        if (held()) {
            idle = 0;
            co_await WaitForEndOfFrame{};
        }
        if (TutorialPhase == waiting + 1 || idle >= kShowAgainAfter) break;
        idle += FrameTime();
        co_await WaitForEndOfFrame{};
    }
    if (TutorialPhase == waiting) {
        TutorialPhase = waiting - 1;
    } else if (TutorialPhase == waiting + 1) {
        co_await WaitForSeconds{1.5f};
    }
    Restart();
}

// Step 4: the hand presses the hint button; the hint's own fade-out ends the tutorial.
tr::Routine Tutorial::HintStep() {
    GameObject* hand = Hand();
    hand->SetPosition(F4Start->Position());
    hand->localScale = {-1, 1, 1};
    co_await WaitForSeconds{2};
    Trigger(nullptr, "tStart");
    if (btnHints) btnHints->interactable = true;
    TutorialPhase = 9;
    while (TutorialPhase == 9) co_await WaitForEndOfFrame{};
    Trigger("tStart", "tFadeOut");
    TutorialPhase = 10;
    co_await WaitForSeconds{1};
    Trigger("tFadeOut", nullptr);
}

void Tutorial::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<TutorialFields>(*this, out);
    out["itemPosition"] = tr::VecJson(m_itemPosition);
    out["running"] = IsRoutineRunning("TutorialProgress");
}

Tutorial::Statics Tutorial::statics;
