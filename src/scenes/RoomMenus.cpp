// The room's menus: the pause and more-options buttons top left (clear of the banner strip), the
// more-options menu sliding out beside them, and the pause, extra-time, failed, more-apps and message
// pop-ups.
#include "ads/AdSettings.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "room/RoomScene.h"
#include "scenes/Scenes.h"
#include "ui/MenuManager.h"
#include "ui/PopUpBuilder.h"
#include "ui/ScreenParts.h"

using tr::GameObject;
using tr::Vec2;
namespace ui = tr::ui;

namespace {

constexpr float kHudButton = 140;
constexpr float kMenuButton = 130;
// Serves as both the clip length and the time of the last key, so a slide ends exactly when its
// clip does.
constexpr float kSlideSeconds = 0.25f;
const tr::Color kInk{0.30f, 0.20f, 0.12f, 1};

// Binds a button to one of the room's handlers under its name, as the dump shows it.
#define ROOM_HANDLER(method)                             \
    tr::ClickHandler {                                   \
        "RoomScene." #method, [room] { room->method(); } \
    }

// Scales the width and fades the alpha together, both from `from` to `to`: Slide(0, 1) opens the
// menu and Slide(1, 0) folds it.
tr::AnimClip Slide(float from, float to) {
    tr::AnimClip clip;
    clip.length = kSlideSeconds;
    clip.tracks.push_back({"", tr::AnimProp::ScaleX, {{0, from}, {kSlideSeconds, to}}});
    clip.tracks.push_back({"", tr::AnimProp::Alpha, {{0, from}, {kSlideSeconds, to}}});
    return clip;
}

// A resting pose made from a slide with equal ends. The keys have the same value, so cutting the
// length to 0 changes nothing in what is shown.
tr::AnimClip Hold(float v) {
    tr::AnimClip clip = Slide(v, v);
    clip.length = 0;
    return clip;
}

// The small menu grows out of the more-options button to the right; folded to zero width it takes no taps.
void BuildMoreOptionsMenu(GameObject* canvas, RoomScene* room) {
    tr::Image* panel =
        ui::MakeImage(canvas, "MoreOptionsMenu", {330, -140}, {330, 150}, "ui/moreOptionsPanel.svg", {0, 1});
    panel->raycastTarget = false;
    // With the pivot on the left edge the width grows to the right only; a centred pivot would
    // open the menu to both sides. That edge is at 330, just under the more-options button, which
    // ends at 265 + 70 = 335.
    if (auto* rt = panel->gameObject->GetComponent<tr::RectTransform>()) rt->pivot = {0, 0.5f};
    panel->gameObject->AddComponent<tr::CanvasGroup>();
    // Starts folded like the "Hidden" state, so the menu is not open before the animator first
    // applies a pose.
    panel->gameObject->localScale = {0, 1, 1};
    // The two buttons cover -135 to -5 and 15 to 145 of a panel that reaches from -165 to 165,
    // which leaves a gap of 20 between them.
    tr::Button* sound = AddRoundIconButton(panel->gameObject, "btnSound", {-70, 0}, kMenuButton,
                                           "iconSoundOn", ROOM_HANDLER(btnSoundClick));
    room->BtnSoundIcon = sound->gameObject->GetComponent<tr::Image>();
    AddRoundIconButton(panel->gameObject, "btnMoreApps", {80, 0}, kMenuButton, "iconMoreApps",
                       ROOM_HANDLER(btnMoreAppsClick));
    auto* anim = panel->gameObject->AddComponent<tr::Animator>();
    // The third argument names the state that follows, so a slide runs on into its pose: "Show"
    // into "Shown", "Hide" into "Hidden". The triggers tShow and tHide therefore only have to
    // start the slides.
    anim->AddState("Hidden", Hold(0));
    anim->AddState("Show", Slide(0, 1), "Shown");
    anim->AddState("Shown", Hold(1));
    anim->AddState("Hide", Slide(1, 0), "Hidden");
    anim->SetDefaultState("Hidden");
    anim->AddTransition({"", "Show", "tShow", "", true});
    anim->AddTransition({"", "Hide", "tHide", "", true});
    room->animMoreOptionsMenu = anim;
}

// Adds a picture to the pop-up's body. It keeps its proportions inside `size`, so the box is a
// limit and not the exact drawn size, and it takes no taps.
GameObject* AddPicture(GameObject* popUp, const std::string& sprite, Vec2 pos, Vec2 size) {
    tr::Image* im = ui::MakeImage(PopUpBody(popUp), "Picture", pos, size, sprite);
    im->raycastTarget = false;
    im->preserveAspect = true;
    return im->gameObject;
}

// ROOM_HANDLER captures a variable called `room`, so a function that uses it needs its RoomScene
// pointer under exactly that name.
GameObject* BuildPausePopUp(GameObject* popUps, RoomScene* room) {
    GameObject* p = BuildPopUp(popUps, "PopUpPause", {1000, 700});
    AddPopUpTitle(p, "pause.title");
    GameObject* body = PopUpBody(p);
    AddRoundIconButton(body, "btnHome", {-220, 60}, 150, "iconMap", ROOM_HANDLER(btnHomeClick));
    AddRoundIconButton(body, "btnReplay", {0, 60}, 150, "iconReplay", ROOM_HANDLER(btnReplayClick));
    tr::Button* sound =
        AddRoundIconButton(body, "btnSound", {220, 60}, 150, "iconSoundOn", ROOM_HANDLER(btnSoundClick));
    // This sound button and the one in the more-options menu share btnSoundClick, so the room
    // holds both pictures, each in its own field.
    room->BtnSoundIconPause = sound->gameObject->GetComponent<tr::Image>();
    tr::Button* resume = AddWideButton(body, "btnResume", "pause.resume", {0, -200}, {440, 140},
                                       ROOM_HANDLER(btnResumeGameClick), "Green");
    ui::MakeImage(resume->gameObject, "Icon", {-150, 4}, {96, 96}, "ui/iconResume.svg")->raycastTarget =
        false;
    // The icon's right edge: centre -150 plus half of 96, so -102.
    PlaceLabelBesideIcon(resume, 45, -150 + 48);
    return p;
}

// One layout for two cases. With ads off, the picture, the text and the label of the yes button
// change, but the handler stays btnWatchVideoTime, so that method is reached in both cases.
GameObject* BuildWatchVideoForTimePopUp(GameObject* popUps, RoomScene* room) {
    GameObject* p = BuildPopUp(popUps, "PopUpWatchVideoForTime", {1000, 700});
    AddPopUpTitle(p, "time.title");
    // A build without ads offers the minute outright.
    const bool offer = AdSettings::kAdsOff;
    AddPicture(p, offer ? "ui/clockTimeUp.svg" : "ui/clockVideo.svg", {0, 95}, {230, 230});
    tr::Text* t = AddPopUpText(p, offer ? "time.offerPlain" : "time.offer", {0, -90}, {840, 120}, 44);
    t->color = kInk;
    GameObject* body = PopUpBody(p);
    tr::Button* watch = AddWideButton(body, "btnWatchVideo", offer ? "common.yes" : "time.watch",
                                      {-215, -240}, {380, 140}, ROOM_HANDLER(btnWatchVideoTime), "Green");
    // Only the video button has an icon, so only its label has to move aside; the plain yes stays
    // where AddWideButton put it.
    if (!offer) {
        ui::MakeImage(watch->gameObject, "Icon", {-130, 4}, {96, 96}, "ui/iconVideo.svg")->raycastTarget =
            false;
        PlaceLabelBesideIcon(watch, 45, -130 + 48);
    }
    AddWideButton(body, "btnNoThanks", "common.noThanks", {215, -240}, {380, 140},
                  ROOM_HANDLER(btnTimeNoThanksClick), "Red");
    return p;
}

// Offers only the map and a replay: the `false` below leaves out the button to the next level.
GameObject* BuildLevelFailedPopUp(GameObject* popUps, RoomScene* room) {
    GameObject* p = BuildPopUp(popUps, "PopUpLevelFailed", {1000, 700});
    AddPopUpTitle(p, "failed.title");
    AddPicture(p, "ui/clockTimeUp.svg", {0, 95}, {230, 230});
    AddPopUpText(p, "failed.text", {0, -90}, {840, 120}, 42);
    GameObject* body = PopUpBody(p);
    AddLeavingButtons(body, room, -240, false);
    return p;
}

}  // namespace

// Lays out the row of ways to leave a room. With the next button, the centres are -220, 0 and 220,
// 70 px between buttons 150 wide; without it, replay takes the right-hand place and the two stand
// at -120 and 120, 90 px apart. It stands outside the unnamed namespace, so other files can link
// to it.
void AddLeavingButtons(GameObject* body, RoomScene* room, float y, bool withNext) {
    const float x = withNext ? 220.0f : 120.0f;
    AddRoundIconButton(body, "btnHome", {-x, y}, 150, "iconMap", ROOM_HANDLER(btnHomeClick));
    AddRoundIconButton(body, "btnReplay", {withNext ? 0.0f : x, y}, 150, "iconReplay",
                       ROOM_HANDLER(btnReplayClick));
    if (withNext)
        AddRoundIconButton(body, "btnNextLevel", {x, y}, 150, "iconNext", ROOM_HANDLER(btnNextLevelClick));
}

// Counted from the top left corner, the pause button ends at 110 + 70 = 180 and the more-options
// button begins at 265 - 70 = 195, which keeps 15 px between them.
void BuildRoomMenuButtons(GameObject* canvas, RoomScene* room) {
    AddRoundIconButton(canvas, "btnPause", {110, -140}, kHudButton, "iconPause", ROOM_HANDLER(btnPauseClick),
                       {0, 1});
    tr::Button* more = AddRoundIconButton(canvas, "btnMoreOptions", {265, -140}, kHudButton,
                                          "iconMoreOptions", ROOM_HANDLER(btnMenuClick), {0, 1});
    // The arrow on the button points where the menu goes: out, and back once it is open.
    tr::Image* arrow = ui::MakeImage(more->gameObject, "BtnMenuBG", {50, -46}, {60, 60}, "ui/menuArrow.svg");
    // The arrow overlaps the button's corner, so it has to let taps through to it. The room gets
    // the picture in BtnMenuBG.
    arrow->raycastTarget = false;
    room->BtnMenuBG = arrow;
    BuildMoreOptionsMenu(canvas, room);
}

// Fills the room's pop-up fields, so the room can open and close them later. room->menuManager is
// read while the last one is built and must be set before this call.
void BuildRoomMenuPopUps(GameObject* popUps, RoomScene* room) {
    room->PopUpPause = BuildPausePopUp(popUps, room);
    room->PopUpWatchVideoForTime = BuildWatchVideoForTimePopUp(popUps, room);
    room->PopUpLevelFailed = BuildLevelFailedPopUp(popUps, room);
    room->PopUpCrossPromotion = BuildCrossPromotionPopUp(popUps, ROOM_HANDLER(btnCloseMoreAppsClick));
    room->PopUpVideoNotAvailable =
        BuildMessagePopUp(popUps, room->menuManager, ROOM_HANDLER(btnClosePopUpVideoNotAvailable));
}
