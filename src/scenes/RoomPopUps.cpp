// The room's won pop-ups and its play objects: the glow marker, the task flights and the countdown.
#include "ads/AdsManager.h"
#include "audio/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/draw/Resources.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "room/GameTimer.h"
#include "room/Glow.h"
#include "room/ParticlesController.h"
#include "room/RoomScene.h"
#include "scenes/Scenes.h"
#include "state/GameData.h"
#include "ui/MenuManager.h"
#include "ui/PopUpBuilder.h"
#include "ui/WonStars.h"

using tr::GameObject;
using tr::Vec2;

namespace {

constexpr Vec2 kPanelSize{1000, 700};

// Three stars, the middle one raised and larger, over the panel's centre; they light as the pop-up opens.
// A room won without the clock shows the finished tick in their place.
void AddStars(GameObject* popUp) {
    // The pictures go on the pop-up's body, while the WonStars component sits on the pop-up itself
    // and reaches them through the pointers set here.
    GameObject* body = PopUpBody(popUp);
    auto* won = popUp->AddComponent<WonStars>();
    won->StarOn = "ui/star.svg";
    won->StarOff = "ui/starDark.svg";
    GameObject* stars = tr::ui::MakeRect(body, "Stars", {0, 50}, {600, 240});
    won->starsHolder = stars;
    struct Star {
        Vec2 pos;
        float size;
    };
    // Listed left to right, and this order fixes the slots: the left star is stars[0] and is named
    // "Star1", the raised middle one is stars[1], the right one stars[2]. A side star spans 85
    // either way from -190, so its inner edge at -105 tucks just under the middle star's edge at
    // -110.
    const Star kStars[] = {{{-190, -10}, 170}, {{0, 30}, 220}, {{190, -10}, 170}};
    int n = 0;
    for (const Star& s : kStars) {
        tr::Image* im =
            tr::ui::MakeImage(stars, "Star" + std::to_string(n + 1), s.pos, {s.size, s.size}, won->StarOff);
        im->raycastTarget = false;
        won->stars[static_cast<size_t>(n++)] = im;
    }
    // A child of the body rather than of the stars' holder, so the tick and the stars can be shown
    // or hidden independently.
    tr::Image* done = tr::ui::MakeImage(body, "Done", {0, 60}, {220, 220}, "ui/tick.svg");
    done->raycastTarget = false;
    won->doneMark = done->gameObject;
}

// Shared by both won pop-ups, which differ only in their name, their text keys and whether the row
// of leaving buttons includes the next room.
GameObject* BuildWonPopUp(GameObject* popUps, RoomScene* room, const std::string& name,
                          const std::string& titleKey, const std::string& messageKey, bool withNext) {
    GameObject* popUp = BuildPopUp(popUps, name, kPanelSize);
    AddPopUpTitle(popUp, titleKey);
    AddStars(popUp);
    AddPopUpText(popUp, messageKey, {0, -110}, {820, 80}, 40);
    GameObject* body = PopUpBody(popUp);
    const float y = -250;
    AddLeavingButtons(body, room, y, withNext);
    return popUp;
}

// A sparkle trail: a core system with a child of finer, longer-lived glitter.
tr::ParticleSystem* BuildFlight(GameObject* parent, const std::string& name) {
    // The glitter hangs under the core's object, so moving the returned system's object carries
    // both along. Callers get only the core; the finer system is reachable as its child "Glitter".
    GameObject* go = tr::Engine::Get().CreateObject(name, parent);
    auto* ps = go->AddComponent<tr::ParticleSystem>();
    ps->texture = "ui/particle.svg";
    ps->rate = 70;
    ps->lifetime = 0.45f;
    ps->speedMin = 0.1f;
    ps->speedMax = 0.6f;
    ps->sizeStart = 0.42f;
    ps->sizeEnd = 0.1f;
    ps->colorStart = {1, 0.95f, 0.6f, 1};
    // The end colour has zero alpha, so a sparkle fades out instead of vanishing at full
    // brightness.
    ps->colorEnd = {1, 0.6f, 0.15f, 0};
    GameObject* childGo = tr::Engine::Get().CreateObject("Glitter", go);
    auto* child = childGo->AddComponent<tr::ParticleSystem>();
    child->texture = "@circle";
    child->rate = 90;
    child->lifetime = 0.7f;
    child->speedMin = 0.4f;
    child->speedMax = 1.6f;
    child->sizeStart = 0.12f;
    child->sizeEnd = 0.02f;
    child->gravity = 1.5f;
    child->colorStart = {1, 0.85f, 0.35f, 1};
    child->colorEnd = {1, 0.45f, 0.3f, 0};
    return ps;
}

// The time label fades in and out while the last seconds run.
void AddBlink(GameObject* label) {
    auto* anim = label->AddComponent<tr::Animator>();
    // Steady keys alpha and scale at 1 rather than being an empty clip, so leaving Blink partway,
    // say at alpha 0.25, puts the label back to full strength and normal size.
    tr::AnimClip steady;
    steady.tracks.push_back({"", tr::AnimProp::Alpha, {{0, 1}}});
    steady.tracks.push_back({"", tr::AnimProp::Scale, {{0, 1}}});
    tr::AnimClip blink;
    blink.length = 1.0f;
    blink.loop = true;
    // The first and last keys are equal in both tracks, so the loop has no jump. The label is
    // largest when it is opaque and back to normal size when it is faintest, half a second in.
    blink.tracks.push_back({"", tr::AnimProp::Alpha, {{0, 1}, {0.5f, 0.25f}, {1.0f, 1}}});
    blink.tracks.push_back({"", tr::AnimProp::Scale, {{0, 1.15f}, {0.5f, 1}, {1.0f, 1.15f}}});
    anim->AddState("Steady", steady);
    anim->AddState("Blink", blink);
    anim->SetDefaultState("Steady");
    // One bool drives both directions: true leads to Blink, false back to Steady.
    anim->AddTransition({"", "Blink", "", "bTimerBlink", true});
    anim->AddTransition({"", "Steady", "", "bTimerBlink", false});
}

}  // namespace

// Fills in the room's pop-up pointers, so the room component must exist before this runs.
void BuildRoomPopUps(GameObject* popUps, RoomScene* room) {
    room->PopUpLevelCompleted =
        BuildWonPopUp(popUps, room, "PopUpLevelCompleted", "won.title", "won.text", true);
    room->PopUpWIN = BuildWonPopUp(popUps, room, "PopUpWIN", "allWon.title", "allWon.text", false);
    BuildRoomMenuPopUps(popUps, room);
}

void BuildRoomPlayObjects(GameObject* camera, GameObject* canvas, RoomScene* room) {
    tr::Engine& e = tr::Engine::Get();

    GameObject* glow = e.CreateObject("GLOW");
    auto* sr = glow->AddComponent<tr::SpriteRenderer>();
    // 108 picture pixels make one world unit, so a picture 216 pixels wide would be 2 units wide.
    sr->sprite = tr::Resources::LoadSprite("ui/glow.svg", 108);
    sr->sortingLayer = "MOVE";
    sr->sortingOrder = 9;  // just under the dragged item
    // Starts hidden; the object stays active and only its drawing is off.
    sr->enabled = false;
    room->glow = glow->AddComponent<Glow>();

    GameObject* flights = e.CreateObject("ParticlesController");
    // The scene's camera stands at z -10, so -1 brings the trails nearer to it than objects at z
    // 0. The three flights are children and inherit this.
    flights->localPosition = {0, 0, -1};
    auto* pc = flights->AddComponent<ParticlesController>();
    pc->PS1 = BuildFlight(flights, "PS1");
    pc->PS2 = BuildFlight(flights, "PS2");
    pc->PS3 = BuildFlight(flights, "PS3");
    room->psController = pc;

    auto* timer = camera->AddComponent<GameTimer>();
    // The label has to be in the canvas by now, which is why the scene builds its HUD before
    // calling this. If it is not found, the countdown component still exists but gets no text to
    // write to and no blink.
    if (GameObject* label = canvas->FindAny("TimeHolder/txtTime")) {
        timer->txtTimeLeft = label->GetComponent<tr::Text>();
        AddBlink(label);
    }
}
