/*
 * Runs a tool's trip from its slot to the dirt and back. A drag claims the shared activeToolNo,
 * which keeps other tools and the room's items from being picked up; the drop looks for colliders
 * on the tool's own layer and starts either CleanAndMoveBack or MoveBack. Both end in GlideHome,
 * which gives activeToolNo back. The shared bCleaning stays set during a cleaning, and the room's
 * timer waits for it before declaring the time up.
 */
#include "room/CleaningTool.h"

#include "audio/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Glide.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "state/GameData.h"

using tr::Engine;
using tr::Vec3;

void CleaningTool::OnStart() {
    bCleaning = false;
    bDrag = false;
    activeToolNo = 0;
    if (auto* rt = gameObject->GetComponent<tr::RectTransform>()) {
        if (toolType == ToolType::duster || toolType == ToolType::sponge || toolType == ToolType::brush)
            rt->SetAnchoredPosition({0, 0});
        else if (toolType == ToolType::broom)
            rt->SetAnchoredPosition({48, 69});
    }
    // Taken after the placement above, because this is the point GlideHome returns to.
    StartPosition = gameObject->Position();
    StartParent = gameObject->Parent();
}

void CleaningTool::OnUpdate() {
    if (GameData::bOutOfTime && bDrag) {
        // Clearing bDrag below makes this happen once per drag, and later drag events then do
        // nothing.
        StartRoutine("MoveBack", MoveBack());
        bDrag = false;
    }
}

void CleaningTool::PlaceAtPointer(const tr::PointerEvent& e) {
    x = e.screen.x;
    y = e.screen.y;
    gameObject->SetPosition(Engine::Get().ScreenToWorld(e.screen) + diffPos);
}

void CleaningTool::OnBeginDrag(const tr::PointerEvent& e) {
    if (GameData::bOutOfTime) return;
    bCleaning = false;
    // While the first tutorial runs, tool 1 in phase 2 is the one tool that may be taken.
    if (Tutorial::bTutorial && GameData::TutorialShown == 0 && !(Tutorial::TutorialPhase == 2 && ToolNo == 1))
        return;
    // A tool gliding home is not taken up again: its glide would end the drag under the player's finger.
    if (bIskoriscen || bDrag || bMovingBack || activeToolNo != 0) return;
    if (auto* sm = SoundManager::Instance()) sm->Play_ToolClick();
    bDrag = true;
    // Keeps the grabbed spot under the pointer: a tool at x 2 grabbed at x 1.5 stays 0.5 to the
    // right of it. PlaceAtPointer adds this offset back.
    diffPos = gameObject->Position() - e.world;
    diffPos.z = 0;
    // Takes the tool out of its slot, whose mask would clip it.
    if (ActiveToolParent) gameObject->SetParent(ActiveToolParent, true);
    activeToolNo = ToolNo;
}

void CleaningTool::OnDrag(const tr::PointerEvent& e) {
    if (bIskoriscen || !bDrag || activeToolNo != ToolNo) return;
    PlaceAtPointer(e);
}

void CleaningTool::OnEndDrag(const tr::PointerEvent& e) {
    if (GameData::bOutOfTime) {
        StartRoutine("MoveBack", MoveBack());
        return;
    }
    if (bIskoriscen || !bDrag || activeToolNo != ToolNo) return;
    PlaceAtPointer(e);
    gameObject->localScale = {1, 1, 1};
    bDrag = false;
    Vec3 p = gameObject->Position();
    // The layer name carries the tool's number, so tool 2 finds colliders on "Tool2Interact" and
    // ignores dirt meant for the others.
    auto found =
        tr::Physics2D::OverlapCircleAll({p.x, p.y}, 0.5f, "Tool" + std::to_string(ToolNo) + "Interact");
    if (found.empty()) {
        if (auto* sm = SoundManager::Instance()) sm->Play_Error();
        StartRoutine("MoveBack", MoveBack());
        return;
    }
    tr::GameObject* target = nullptr;
    // One drop can clean several things, and each uses up an action: with 3 left and 2 hits, 1
    // remains. At 0 the tool is spent and can no longer be dragged. ToolNo starts at 1, hence the
    // index shift. The last hit becomes the place the tool flies to.
    for (auto* col : found) {
        tr::SendMessage(col->gameObject, "FadeOut_CleaningTool");
        int& left = RoomScene::ToolActionsLeft[static_cast<size_t>(ToolNo - 1)];
        --left;
        if (left <= 0) bIskoriscen = true;
        target = col->gameObject;
    }
    if (gameObject->ChildCount() > 0)
        if (auto* anim = gameObject->Child(0)->GetComponent<tr::Animator>()) {
            if (toolType == ToolType::sponge) anim->SetTrigger("tUpDownClean");
            if (toolType == ToolType::brush) anim->SetTrigger("tLeftRightClean");
            if (toolType == ToolType::duster) anim->SetTrigger("tDusterClean");
        }
    Vec3 poz2 = target->Position();
    if (toolType == ToolType::brush) poz2 = poz2 + Vec3{0, 0.3f, 0};
    if (toolType == ToolType::duster) poz2 = poz2 + Vec3{-0.2f, 0, 0};
    StartRoutine("CleanAndMoveBack", CleanAndMoveBack(poz2));
    if (Tutorial::bTutorial && Tutorial::TutorialPhase == 2) Tutorial::TutorialPhase = 3;
}

void CleaningTool::SetSlotShown(bool on) {
    if (!StartParent) return;
    // Just the two components are switched; the slot object itself stays active, and with it the
    // tool that is its child again.
    if (auto* m = StartParent->GetComponent<tr::Mask>()) m->enabled = on;
    if (auto* im = StartParent->GetComponent<tr::Image>()) im->enabled = on;
}

tr::Routine CleaningTool::CleanAndMoveBack(Vec3 poz2) {
    RoomScene::bTaskAnim = true;
    bCleaning = true;
    float t = 0;
    while (t < 1) {
        t += 0.19999999f;
        // Each step starts from the current position, so the flight covers a growing share of what
        // is left: after shares of 0.2 and 0.4, 0.48 of the way remains. The last share is capped
        // at 1 and lands exactly on poz2.
        gameObject->SetPosition(Vec3::LerpUnclamped(gameObject->Position(), poz2, t < 1 ? t : 1));
        co_await tr::WaitForSeconds{0.02f};
    }
    co_await tr::WaitForSeconds{0.1f};
    co_await tr::WaitForEndOfFrame{};
    // Stays 0 without an animator, so the tool then leaves for home with no further pause.
    float length = 0;
    if (gameObject->ChildCount() > 0)
        if (auto* anim = gameObject->Child(0)->GetComponent<tr::Animator>())
            length = anim->CurrentStateLength();
    co_await tr::WaitForSeconds{length};
    co_await GlideHome();
    if (bIskoriscen && StartParent && StartParent->Parent())
        if (tr::GameObject* inactive = StartParent->Parent()->FindAny("toolInactive"))
            if (auto* im = inactive->GetComponent<tr::Image>()) im->enabled = true;
    co_await tr::WaitForSeconds{0.5f};
    bCleaning = false;
}

tr::Routine CleaningTool::MoveBack() {
    co_await tr::WaitForEndOfFrame{};
    // OnUpdate and OnEndDrag can both ask for the return; a run that finds a glide under way ends
    // here.
    if (bMovingBack) co_return;
    bMovingBack = true;
    co_await GlideHome();
    bMovingBack = false;
}

tr::Routine CleaningTool::GlideHome() {
    if (StartParent) gameObject->SetParent(StartParent, true);
    SetSlotShown(false);
    co_await tr::WaitForEndOfFrame{};
    co_await tr::GlideTo(gameObject, StartPosition);
    SetSlotShown(true);
    // Released last, so nothing else can be picked up while the tool is still travelling.
    activeToolNo = 0;
}

void CleaningTool::StartMoveBack() {
    StartRoutine("MoveBack", MoveBack());
}

void CleaningTool::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<CleaningToolFields>(*this, out);
}

// activeToolNo and bCleaning are references into this object, so assigning a fresh Statics resets
// them too.
CleaningTool::Statics CleaningTool::statics;
