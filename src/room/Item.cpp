/*
 * Turns clicks, drags and cleaning-tool hits on a room object into finished tasks. A click leads
 * to Rotate, ChangeSprite or EraseSprite; a drop leads to SnapToPosition, FadeOutSprite or
 * WrongDrop; a tool's message starts the same fade. A successful path calls LastTaskCheck, then
 * reports to the main camera through SendTaskCompleted. The shared bCleaning is held during the
 * work so that the timer does not end the room in the middle of it. Objects placed in a holder are
 * noted on that holder, whose own task may depend on them.
 */
#include "room/Item.h"

#include <sstream>

#include "audio/SoundManager.h"
#include "platform/anim/Glide.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "room/CleaningTool.h"
#include "room/Glow.h"
#include "room/ItemsData.h"
#include "room/RoomFacts.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "state/GameData.h"
#include "ui/MenuManager.h"

using tr::Engine;
using tr::GameObject;
using tr::Vec3;

namespace {

void ToolClick() {
    if (auto* sm = SoundManager::Instance()) sm->Play_ToolClick();
}
void ErrorSound() {
    if (auto* sm = SoundManager::Instance()) sm->Play_Error();
}

}  // namespace

Item::Item() {
    // CleaningTool::OnEndDrag sends this message by name to the objects it hits, so the string
    // must be the same on both sides.
    OnMessage("FadeOut_CleaningTool", [this](const tr::MessageArg&) { FadeOut_CleaningTool(); });
}

bool Item::TutorialRuns() {
    // While this holds, clicks and drags are accepted just for the item the current tutorial phase
    // asks for.
    return Tutorial::bTutorial && GameData::TutorialShown == 0;
}

void Item::LastTaskCheck() {
    // Counts the task in hand as done although it is not yet reported: with 9 of 10 completed, the
    // tenth pauses the room here. The pause stops the countdown and blocks new clicks and drags
    // during the final animation.
    if (GameData::CompletedTasks + 1 == GameData::TotalTasks) RoomScene::bPause = true;
}

void Item::SendTaskCompleted(Vec3 position) {
    tr::SendMessage(Engine::Get().FindWithTag("MainCamera"), "TaskCompleted", position);
}

void Item::SetCollider(bool on) {
    if (auto* c = gameObject->GetComponent<tr::Collider2D>()) c->enabled = on;
}

void Item::OnStart() {
    bCleaning = false;
    // Remembered because OnBeginDrag overwrites it; SnapToPosition puts it back.
    if (auto* sr = gameObject->GetComponent<tr::SpriteRenderer>()) sortingOrder = sr->sortingOrder;
}

void Item::OnUpdate() {
    // Time ran out while the player held this item: it goes home and the drop is ignored.
    if (GameData::bOutOfTime && bDrag) {
        StartRoutine("MoveBack", MoveBack());
        bDrag = false;
    }
}

void Item::OnPointerClick(const tr::PointerEvent&) {
    if (bTaskCompleted || RoomScene::bPause || CleaningTool::activeToolNo > 0 ||
        !MenuManager::activeMenu.empty())
        return;
    if (TutorialRuns()) {
        Tutorial* t = Tutorial::Instance();
        // Phase 4 wants the first child of F2Start, matched by name. Other clicks during the
        // tutorial end at the return below.
        if (Tutorial::TutorialPhase == 4 && itemActionType == ItemActionType::changeSprite && t &&
            t->F2Start && t->F2Start->ChildCount() > 0 && t->F2Start->Child(0)->name == gameObject->name) {
            Tutorial::TutorialPhase = 5;
            ChangeSprite();
            ToolClick();
        }
        return;
    }
    if (GameData::bOutOfTime) return;
    switch (itemActionType) {
        // Rotate gets its click sound here; the other two can refuse with the error sound, so they
        // play their own.
        case ItemActionType::rotate:
            Rotate();
            ToolClick();
            break;
        case ItemActionType::changeSprite:
            ChangeSprite();
            break;
        case ItemActionType::eraseSprite:
            EraseSprite();
            break;
        default:
            break;
    }
}

void Item::OnBeginDrag(const tr::PointerEvent& e) {
    if (bTaskCompleted || bMovingBack || GameData::bOutOfTime || RoomScene::bPause ||
        CleaningTool::activeToolNo > 0 || !MenuManager::activeMenu.empty())
        return;
    if (TutorialRuns()) {
        Tutorial* t = Tutorial::Instance();
        // Phase 7 accepts the single child of F3Start, so once that has been moved out no further
        // drag can begin.
        if (!(Tutorial::TutorialPhase == 7 && t && t->F3Start && t->F3Start->ChildCount() == 1 &&
              t->F3Start->Child(0)->name == gameObject->name))
            return;
    }
    // Every pick-up clicks, even of things that cannot be dragged.
    ToolClick();
    // Items that are only clicked stop here, before bDrag is set, so OnDrag and OnEndDrag ignore
    // them.
    if (!roomfacts::IsDragged(itemActionType)) return;
    bCleaning = false;
    bDrag = true;
    Vec3 p = gameObject->Position();
    diffPos = p - e.world;
    diffPos.z = 0;
    if (auto* sr = gameObject->GetComponent<tr::SpriteRenderer>()) {
        // Lifts the item to its own layer while it is carried; a successful snap returns it to
        // "Default".
        sr->sortingOrder = 10;
        sr->sortingLayer = "MOVE";
    }
    SetGlow();
}

void Item::OnDrag(const tr::PointerEvent& e) {
    if (bTaskCompleted || GameData::bOutOfTime || !bDrag) return;
    x = e.screen.x;
    y = e.screen.y;
    Vec3 p = Engine::Get().ScreenToWorld(e.screen) + diffPos;
    // Limits the left and top sides: with LeftBorder -5, an x of -7 becomes -5, while an x of 9 is
    // kept. The right and bottom have no limit here.
    gameObject->SetPosition({p.x > LeftBorder ? p.x : LeftBorder, p.y < TopBorder ? p.y : TopBorder, 0});
}

void Item::OnEndDrag(const tr::PointerEvent&) {
    if (bTaskCompleted || GameData::bOutOfTime || !bDrag) return;
    bDrag = false;
    Vec3 pos = gameObject->Position();
    if (itemActionType == ItemActionType::dispose) {
        if (!tr::Physics2D::OverlapCircleAll({pos.x, pos.y}, 0.5f, "Trash").empty()) {
            // Turned off before the fade so the vanishing item cannot be picked up again.
            SetCollider(false);
            StartRoutine("FadeOutSprite", FadeOutSprite(0, 0.2f));
        } else {
            WrongDrop();
        }
        return;
    }
    if (!roomfacts::IsDropTarget(itemActionType)) return;
    // The target must be empty and strictly nearer than SnapItemOffset; a filled one falls through
    // to the alternatives.
    if (EndPosition && EndPosition->ChildCount() == 0 &&
        Vec3::Distance(pos, EndPosition->Position()) < SnapItemOffset) {
        if (!itemHolder.empty() && !Engine::Get().FindByName(itemHolder)) {
            // The holder has gone (a drawer already closed away): nothing can go in any more.
            WrongDrop();
            return;
        }
        StartRoutine("SnapToPosition", SnapToPosition());
        if (Tutorial::TutorialPhase == 7) Tutorial::TutorialPhase = 8;
        return;
    }
    // Names and alternative positions are paired by index. With two names and three positions, the
    // third has no name and SnapToPosition falls back to the usual end state.
    std::vector<std::string> prefabs = roomfacts::SplitList(alternativePrefabsName);
    for (size_t i = 0; i < alternativeEndPositions.size(); ++i) {
        GameObject* alt = alternativeEndPositions[i];
        // The first free position in range wins, in list order and not by distance.
        if (!alt || alt->ChildCount() != 0 || Vec3::Distance(pos, alt->Position()) >= SnapItemOffset)
            continue;
        // SnapToPosition works on EndPosition, so the chosen alternative has to replace it before
        // the routine starts.
        EndPosition = alt;
        selectedAltPrefabName = i < prefabs.size() ? prefabs[i] : "";
        StartRoutine("SnapToPosition", SnapToPosition());
        return;
    }
    WrongDrop();
}

GameObject* Item::CreateEndState(const std::string& templateName) {
    // The path depends on the room being played: "Cup" in room 3 loads "Items/Room3/Cup". Callers
    // test the result for null before using it.
    return Engine::Get().Instantiate("Items/Room" + std::to_string(RoomScene::selectedRoom) + "/" +
                                     templateName);
}

void Item::HolderBookkeeping(GameObject* placed) {
    if (itemHolder.empty()) return;
    GameObject* holder = Engine::Get().FindByName(itemHolder);
    if (!holder) return;
    // As a child of the holder, the placed object goes away together with it.
    if (destroyWithItemHolder) placed->SetParent(holder, true);
    if (auto* hi = holder->GetComponent<Item>())
        hi->ContainingItemsList += ItemsData::EndStateName(gameObject->name) + ";";
}

tr::Routine Item::SnapToPosition() {
    bCleaning = true;
    // Set before the first wait, so no click or drag can reach the item while it glides.
    bTaskCompleted = true;
    RoomScene::bTaskAnim = true;
    LastTaskCheck();
    co_await tr::WaitForEndOfFrame{};
    Vec3 target = EndPosition->Position();
    co_await tr::GlideTo(gameObject, target);
    // Reads the position again after the glide, so the item sits exactly on the target even if
    // that has moved meanwhile.
    gameObject->SetPosition(EndPosition->Position());
    SendTaskCompleted(EndPosition->Position());
    if (itemActionType == ItemActionType::moveAndChangeSprite) {
        // A name picked from the alternatives goes before the one derived from the item's own
        // name.
        std::string name =
            selectedAltPrefabName.empty() ? ItemsData::EndStateName(gameObject->name) : selectedAltPrefabName;
        GameObject* endState = CreateEndState(name);
        EndPosition->localScale = {1, 1, 1};
        if (endState) {
            endState->SetParent(EndPosition, false);
            endState->localPosition = {0, 0, 0};
            endState->localScale = gameObject->localScale * endScaleFactor;
            endState->localScale.z = gameObject->localScale.z * endScaleFactor;
            endState->localRotation += endRotation;
            // The end state is just a picture of the finished task: without a collider and with
            // its Item disabled it does not take input as a new task.
            if (auto* c = endState->GetComponent<tr::Collider2D>()) c->enabled = false;
            if (auto* i = endState->GetComponent<Item>()) i->enabled = false;
            HolderBookkeeping(endState);
        }
        if (auto* sr = gameObject->GetComponent<tr::SpriteRenderer>()) sr->enabled = false;
        // This branch ends with the item's destruction, so the flag is cleared at once, without
        // the half-second hold used below.
        bCleaning = false;
        ReleaseGlow();
        Engine::Get().Destroy(gameObject);
        co_return;
    }
    EndPosition->localScale = {1, 1, 1};
    // Filling EndPosition with a child also marks it as taken, since OnEndDrag accepts empty
    // positions only.
    gameObject->SetParent(EndPosition, true);
    gameObject->localPosition = {0, 0, 0};
    if (auto* sr = gameObject->GetComponent<tr::SpriteRenderer>()) {
        sr->sortingOrder = sortingOrder;
        sr->sortingLayer = "Default";
    }
    gameObject->SetRotation(endRotation);
    gameObject->localScale = gameObject->localScale * endScaleFactor;
    SetCollider(false);
    enabled = false;
    HolderBookkeeping(gameObject);
    ReleaseGlow();
    // Keeps bCleaning set a little after the report, so a timer tick in this half second does not
    // yet declare the time up.
    co_await tr::WaitForSeconds{0.5f};
    bCleaning = false;
}

void Item::Rotate() {
    // A second tap never starts a second turn.
    if (bRotated) return;
    bRotated = true;
    StartRoutine("RotateSprite", RotateSprite(0.05f, 0.2f));
}

tr::Routine Item::RotateSprite(float waitTime, float rotateTime) {
    bTaskCompleted = true;
    RoomScene::bTaskAnim = true;
    bCleaning = true;
    SetGlow();
    LastTaskCheck();
    co_await tr::WaitForSeconds{waitTime};
    int frames = 0;
    float t = 0;
    // Each frame adds its share of rotateTime: 0.02 seconds of 0.2 adds 0.1, so the turn takes
    // about ten frames. The frame limit ends the loop after 1000 passes if deltaTime stays 0.
    while (!(frames > 999 || t > 1)) {
        ++frames;
        t += Engine::Get().Time().deltaTime / rotateTime;
        co_await tr::WaitForEndOfFrame{};
        gameObject->SetRotation(tr::LerpAngle(startRotation, endRotation, t));
    }
    SendTaskCompleted(gameObject->Position());
    SetCollider(false);
    enabled = false;
    ReleaseGlow();
    co_await tr::WaitForSeconds{0.5f};
    bCleaning = false;
}

void Item::ChangeSprite() {
    if (!DepnedentItemsList.empty()) {
        // Each listed name must already have been noted by HolderBookkeeping. One missing name
        // refuses the click before any state changes, so the player can try again later.
        for (const auto& n : roomfacts::SplitList(DepnedentItemsList))
            if (ContainingItemsList.find(n + ";") == std::string::npos) {
                ErrorSound();
                return;
            }
    }
    LastTaskCheck();
    GameObject* endState = CreateEndState(ItemsData::EndStateName(gameObject->name));
    if (EndPosition) EndPosition->localScale = {1, 1, 1};
    gameObject->localScale = gameObject->localScale * endScaleFactor;
    if (endState) {
        if (EndPosition) endState->SetParent(EndPosition, false);
        endState->localPosition = {0, 0, 0};
        endState->localScale = gameObject->localScale * endScaleFactor;
        endState->localRotation += endRotation;
        if (auto* c = endState->GetComponent<tr::Collider2D>()) c->enabled = false;
        if (auto* i = endState->GetComponent<Item>()) i->enabled = false;
    }
    bTaskCompleted = true;
    RoomScene::bTaskAnim = true;
    SendTaskCompleted(gameObject->Position());
    ToolClick();
    // Started while the object still exists; the sprite hidden below is the sign by which the
    // routine later knows it may destroy the item.
    StartRoutine("CiscenjeJeUToku", CiscenjeJeUToku());
    if (auto* sr = gameObject->GetComponent<tr::SpriteRenderer>()) sr->enabled = false;
}

tr::Routine Item::CiscenjeJeUToku() {
    bCleaning = true;
    co_await tr::WaitForSeconds{0.5f};
    bCleaning = false;
    auto* sr = gameObject->GetComponent<tr::SpriteRenderer>();
    // Destruction waits for the half second because this routine belongs to the item and has to
    // clear bCleaning first. An item whose sprite is showing, or that has none, is kept.
    if (sr && !sr->enabled) Engine::Get().Destroy(gameObject);
}

void Item::EraseSprite() {
    if (!DepnedentItemsList.empty()) {
        for (const auto& n : roomfacts::SplitList(DepnedentItemsList)) {
            bool found = false;
            // Unlike ChangeSprite, this looks for live direct children by name, so an object that
            // has been placed but not parented here does not count.
            for (auto& c : gameObject->Children()) found = found || (c->name == n && !c->destroyed);
            if (!found) {
                ErrorSound();
                return;
            }
        }
    }
    ToolClick();
    bTaskCompleted = true;
    RoomScene::bTaskAnim = true;
    SetGlow();
    SetCollider(false);
    StartRoutine("FadeOutSprite", FadeOutSprite(0, 1));
}

void Item::FadeOut_CleaningTool() {
    SetCollider(false);
    // The 0.3 second delay lets the tool's short flight in CleanAndMoveBack finish before the dirt
    // starts to fade.
    StartRoutine("FadeOutSprite", FadeOutSprite(0.3f, 1));
}

tr::Routine Item::FadeOutSprite(float waitTime, float fadeTime) {
    bCleaning = true;
    LastTaskCheck();
    co_await tr::WaitForSeconds{waitTime};
    std::vector<tr::SpriteRenderer*> children;
    for (auto& c : gameObject->Children())
        if (auto* csr = c->GetComponent<tr::SpriteRenderer>()) children.push_back(csr);
    // The alpha lost per 0.05 second step. A fadeTime of 1 gives 0.05, about 20 steps from full
    // alpha; 0.2 gives 0.25, or 4 steps. fadeTime must be above 0.
    float step = 0.05f / fadeTime;
    auto* sr = gameObject->GetComponent<tr::SpriteRenderer>();
    // The item's own alpha drives the loop and its children copy it. Without a renderer the fade
    // is skipped and the task is reported directly.
    while (sr && sr->color.a > 0) {
        co_await tr::WaitForSeconds{0.05f};
        tr::Color c{1, 1, 1, sr->color.a - step};
        sr->color = c;
        for (auto* csr : children) csr->color = c;
    }
    SendTaskCompleted(gameObject->Position());
    ReleaseGlow();
    co_await tr::WaitForSeconds{0.5f};
    bCleaning = false;
    // Comes last, since the steps above still use the object and bCleaning must be cleared first.
    Engine::Get().Destroy(gameObject);
}

void Item::SetGlow() {
    // The glow is optional: if the reference yields nothing, the item works without a marker.
    if (Glow* g = glow.Get()) g->activeItem = this;
}

void Item::ReleaseGlow() {
    // An empty reference makes Glow::OnLateUpdate hide the marker.
    if (Glow* g = glow.Get()) g->activeItem = tr::Ref<Item>();
}

void Item::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<ItemFields>(*this, out);
}

Item::Statics Item::statics;
