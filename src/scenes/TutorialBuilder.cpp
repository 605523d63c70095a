// The first-play tutorial of the scene "Room": the overlay with the hand above everything the room shows,
// and the anchors of its four steps in the room being built.
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UiBuilder.h"
#include "room/RoomCatalog.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "scenes/Scenes.h"

using tr::AnimClip;
using tr::AnimProp;
using tr::AnimTrack;
using tr::GameObject;
namespace ui = tr::ui;

namespace {

AnimClip Clip(float length, bool loop, std::vector<AnimTrack> tracks) {
    AnimClip c;
    c.length = length;
    c.loop = loop;
    c.tracks = std::move(tracks);
    return c;
}

// The hand's four moves: appear and press (then keep pressing, a ring spreading from the fingertip),
// hold still while dragging, let go, and fade away.
void AddHandAnimation(tr::Animator* anim) {
    anim->AddState(
        "Hidden", Clip(0, false, {{"Hand", AnimProp::Alpha, {{0, 0}}}, {"Ring", AnimProp::Alpha, {{0, 0}}}}));
    anim->AddState("Press",
                   Clip(0.5f, false,
                        {{"Hand", AnimProp::Alpha, {{0, 0}, {0.2f, 1}}},
                         {"Hand", AnimProp::Scale, {{0, 1.3f}, {0.2f, 1.3f}, {0.45f, 1}}},
                         {"Ring", AnimProp::Alpha, {{0, 0}, {0.45f, 0}, {0.5f, 0.9f}}},
                         {"Ring", AnimProp::Scale, {{0, 0.35f}}}}),
                   "Hold");
    anim->AddState("Hold", Clip(1.2f, true,
                                {{"Hand", AnimProp::Alpha, {{0, 1}}},
                                 {"Hand", AnimProp::Scale, {{0, 1}, {0.75f, 1}, {0.95f, 1.08f}, {1.2f, 1}}},
                                 {"Ring", AnimProp::Alpha, {{0, 0.9f}, {0.7f, 0}, {1.2f, 0}}},
                                 {"Ring", AnimProp::Scale, {{0, 0.35f}, {0.7f, 1.5f}}}}));
    anim->AddState("Drag", Clip(0, false,
                                {{"Hand", AnimProp::Alpha, {{0, 1}}},
                                 {"Hand", AnimProp::Scale, {{0, 1}}},
                                 {"Ring", AnimProp::Alpha, {{0, 0.5f}}},
                                 {"Ring", AnimProp::Scale, {{0, 0.5f}}}}));
    anim->AddState("Release",
                   Clip(0.5f, false,
                        {{"Hand", AnimProp::Alpha, {{0, 1}, {0.1f, 1}, {0.45f, 0}}},
                         {"Hand", AnimProp::Scale, {{0, 1}, {0.3f, 1.3f}}},
                         {"Ring", AnimProp::Alpha, {{0, 0.5f}, {0.2f, 0}}}}),
                   "Hidden");
    anim->AddState("FadeOut",
                   Clip(0.4f, false,
                        {{"Hand", AnimProp::Alpha, {{0, 1}, {0.4f, 0}}},
                         {"Hand", AnimProp::Scale, {{0, 1}, {0.4f, 1.15f}}},
                         {"Ring", AnimProp::Alpha, {{0, 0}}}}),
                   "Hidden");
    anim->SetDefaultState("Hidden");
    anim->AddTransition({"", "Press", "tStart", "", true});
    anim->AddTransition({"", "Drag", "tDrag", "", true});
    anim->AddTransition({"", "Release", "tRelease", "", true});
    anim->AddTransition({"", "FadeOut", "tFadeOut", "", true});
}

}  // namespace

void BuildTutorial(GameObject* camera, GameObject* imageBG, GameObject* canvas, RoomScene* room) {
    auto* tut = camera->AddComponent<Tutorial>();
    tut->enabled = false;  // the room switches it on for a player who has not finished it yet

    GameObject* overlay = ui::MakeCanvas("TutorialOverlay", "UI", 5);
    GameObject* pointer = ui::MakeRect(overlay, "Pointer", {0, 0}, {10, 10});
    pointer->activeSelf = false;
    tr::Image* ring = ui::MakeImage(pointer, "Ring", {0, 0}, {110, 110}, "ui/tutorialRing.svg");
    ring->raycastTarget = false;
    tr::Image* hand = ui::MakeImage(pointer, "Hand", {0, 0}, {160, 180}, "ui/tutorialHand.svg");
    hand->raycastTarget = false;
    auto* rt = hand->gameObject->GetComponent<tr::RectTransform>();
    rt->pivot = {0.5f, 0.99f};  // the fingertip is the point the hand shows
    rt->SetAnchoredPosition({0, 0});
    hand->gameObject->localRotation =
        12;  // the wrist comes in from below, a little to the right unless mirrored
    auto* anim = pointer->AddComponent<tr::Animator>();
    AddHandAnimation(anim);
    tut->animPointer = anim;

    tut->btnHints = room->btnHintsLeft;
    tut->F1Start = canvas->FindAny("ToolHolder1");
    if (room->btnHintsLeft)
        tut->F4Start = ui::MakeRect(room->btnHintsLeft->gameObject, "F4Start", {0, -8}, {10, 10});
    // The room's own places for the four steps (its room.json).
    const RoomContent* content = roomcatalog::Room(RoomScene::selectedRoom);
    if (!content) return;
    const TutorialPlaces& places = content->tutorial;
    const std::string group = "Room" + std::to_string(RoomScene::selectedRoom) + "/";
    auto anchor = [&](const std::string& name) {
        return name.empty() ? nullptr : imageBG->FindAny(group + name);
    };
    tut->F1End = anchor(places.F1End);
    tut->F2Start = anchor(places.F2Start);
    tut->F3Start = anchor(places.F3Start);
    tut->F3End = anchor(places.F3End);
}
