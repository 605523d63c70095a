// The scene "Room": the room picture with every room's anchors, the hint overlay, the HUD, the tool bar
// and the pop-ups. RoomScene keeps the selected room and removes the other rooms' anchors at start.
#include "ads/AdSettings.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiBuilder.h"
#include "room/RoomFacts.h"
#include "room/RoomScene.h"
#include "scenes/RoomTemplates.h"
#include "scenes/Scenes.h"
#include "ui/BannerInset.h"
#include "ui/MenuManager.h"

using tr::Engine;
using tr::GameObject;
using tr::Vec2;
namespace ui = tr::ui;

namespace {

// One group of anchors per room under a picture container, at the layout's screen positions.
void BuildAnchorGroups(GameObject* container, bool withTrash) {
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) {
        GameObject* group = ui::MakeRect(container, "Room" + std::to_string(room), {0, 0}, {1920, 1080});
        group->activeSelf = false;
        const RoomLayout& layout = RoomLayout::Get(room);
        for (const auto& [name, p] : layout.anchors) {
            GameObject* a = ui::MakeRect(group, name, {p.x - 960, 540 - p.y}, {10, 10});
            a->tag = "ANCHOR";
        }
        if (withTrash) {
            GameObject* trash =
                ui::MakeRect(group, "Trash", {layout.trash.x - 960, 540 - layout.trash.y}, {10, 10});
            trash->layer = "Trash";
            auto* col = trash->AddComponent<tr::Collider2D>();
            col->shape = tr::Collider2D::Shape::Circle;
            col->radius = layout.trashRadius;
        }
    }
}

tr::GameObject* BuildBlockLayer(GameObject* canvas, const std::string& name) {
    GameObject* go = ui::MakeStretch(canvas, name);
    auto* im = go->AddComponent<tr::Image>();
    im->color = {0, 0, 0, 0};
    auto* cg = go->AddComponent<tr::CanvasGroup>();
    cg->blocksRaycasts = false;
    return go;
}

void BuildTaskCounter(GameObject* canvas, RoomScene* room) {
    tr::Image* bg =
        ui::MakeImage(canvas, "TaskCounter", {0, -120}, {340, 110}, "ui/taskCounter.svg", {0.5f, 1});
    bg->raycastTarget = false;
    GameObject* counter = bg->gameObject;
    room->txtCompletedTasks = ui::MakeText(counter, "txtCompletedTasks", {20, 0}, {90, 80}, "0", 52);
    room->txtCompletedTasks->align = 1;
    room->txtCompletedTasks->bold = true;
    ui::MakeText(counter, "Separator", {72, 0}, {30, 80}, "/", 48);
    room->txtAllTasks = ui::MakeText(counter, "txtAllTasks", {122, 0}, {90, 80}, "0", 52);
    room->txtAllTasks->align = -1;
    room->txtAllTasks->bold = true;
    // The counter pulses for each task and celebrates the last one.
    auto* anim = counter->AddComponent<tr::Animator>();
    anim->AddState("Idle", tr::AnimClip{});
    tr::AnimClip pulse;
    pulse.length = 0.3f;
    pulse.tracks.push_back({"", tr::AnimProp::Scale, {{0, 1}, {0.12f, 1.18f}, {0.3f, 1}}});
    anim->AddState("TaskCompleted", pulse, "Idle");
    tr::AnimClip all;
    all.length = 0.8f;
    all.tracks.push_back(
        {"", tr::AnimProp::Scale, {{0, 1}, {0.2f, 1.4f}, {0.4f, 1.1f}, {0.6f, 1.3f}, {0.8f, 1.2f}}});
    anim->AddState("AllTasksCompleted", all);
    anim->AddTransition({"", "TaskCompleted", "tTaskCompleted", "", true});
    anim->AddTransition({"", "AllTasksCompleted", "tAllTasksCompleted", "", true});
    room->animTasks = anim;
}

void BuildHintButton(GameObject* canvas, RoomScene* room) {
    tr::Button* btn = ui::MakeButton(canvas, "btnHints", {-100, -140}, {140, 140}, "ui/iconHint.svg",
                                     {"RoomScene.ShowHint", [room] { room->ShowHint(); }}, {1, 1});
    room->btnHintsLeft = btn;
    room->imgHintsLeft =
        ui::MakeImage(btn->gameObject, "imgHintsLeft", {48, -48}, {64, 64}, "ui/hintBadge3.svg");
    room->imgHintsLeft->raycastTarget = false;
    room->txtHintsLeft = ui::MakeText(btn->gameObject, "txtHintsLeft", {48, -48}, {64, 64}, "", 28);
    room->txtHintsLeft->enabled = false;  // the badge picture draws the number
    // With no free hint left the button offers the extra hints: for a video, or outright without ads.
    room->hintsLeft = {AdSettings::kAdsOff ? "ui/iconHint.svg" : "ui/iconHintVideo.svg", "ui/hintBadge1.svg",
                       "ui/hintBadge2.svg", "ui/hintBadge3.svg"};
    room->imgHintsLeftOff = "ui/iconHintOff.svg";
}

void BuildToolBar(GameObject* canvas) {
    for (int k = 1; k <= 3; ++k) {
        GameObject* holder =
            ui::MakeRect(canvas, "ToolHolder" + std::to_string(k),
                         {110.0f + 160.0f * static_cast<float>(k - 1), 100}, {170, 170}, {0, 0});
        tr::Image* slot = ui::MakeImage(holder, "Tool0" + std::to_string(k) + "Mask", {0, 0}, {170, 170},
                                        "tools/ToolSlot.svg");
        slot->raycastTarget = false;
        slot->gameObject->AddComponent<tr::Mask>();
        tr::Image* inactive =
            ui::MakeImage(holder, "toolInactive", {0, 0}, {170, 170}, "tools/ToolInactive.svg");
        inactive->raycastTarget = false;
        inactive->enabled = false;
    }
}

}  // namespace

void BuildRoomScene() {
    Engine& e = Engine::Get();
    GameObject* camera = e.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<tr::Camera>()->background = {0.93f, 0.88f, 0.8f, 1};
    camera->localPosition = {0, 0, -10};
    RoomScene* room = camera->AddComponent<RoomScene>();

    // The room picture and its anchors; the HUD sits below the banner strip at the top.
    GameObject* bgCanvas = ui::MakeCanvas("BackgroundCanvas", "Background", 0);
    GameObject* imageBG = ui::MakeRect(bgCanvas, "ImageBG", {0, 0}, {2400, 1350});
    room->LevelBg = ui::MakeImage(imageBG, "BG", {0, 0}, {2400, 1350}, "");
    room->LevelBg->raycastTarget = false;
    BuildAnchorGroups(imageBG, true);
    // Dragged items stay below the HUD strip and right of the screen's left margin.
    ui::MakeRect(bgCanvas, "TopLeftBorder", {70, -190}, {10, 10}, {0, 1});

    // The hint overlay: the same picture, every item finished at its place.
    GameObject* hintCanvas = ui::MakeCanvas("HintCanvas", "HINT", -1);
    GameObject* help = ui::MakeRect(hintCanvas, "HelpImageBG", {0, 0}, {2400, 1350});
    room->HintBg = help->AddComponent<tr::CanvasGroup>();
    room->HintBg->blocksRaycasts = false;
    tr::Image* helpBg = ui::MakeImage(help, "BG", {0, 0}, {2400, 1350}, "");
    helpBg->raycastTarget = false;
    helpBg->enabled = false;
    BuildAnchorGroups(help, false);

    // HUD, tool bar and pop-ups.
    GameObject* canvas = ui::MakeCanvas("Canvas", "UI", 0);
    room->menuManager = canvas->AddComponent<MenuManager>();
    BuildTaskCounter(canvas, room);
    tr::Image* timeBg =
        ui::MakeImage(canvas, "TimeHolder", {-300, -120}, {260, 110}, "ui/timerBg.svg", {1, 1});
    timeBg->raycastTarget = false;
    tr::Text* txtTime = ui::MakeText(timeBg->gameObject, "txtTime", {30, 0}, {170, 80}, "", 50);
    txtTime->bold = true;
    BuildHintButton(canvas, room);
    room->SoundOn = "ui/iconSoundOn.svg";
    room->SoundOff = "ui/iconSoundOff.svg";
    BuildRoomMenuButtons(canvas, room);
    // The top of the HUD stays clear of the ad banner on every screen shape.
    for (const char* top :
         {"TaskCounter", "TimeHolder", "btnHints", "btnPause", "btnMoreOptions", "MoreOptionsMenu"})
        if (GameObject* go = canvas->FindAny(top)) go->AddComponent<BannerInset>();
    BuildToolBar(canvas);
    room->ActiveTool = ui::MakeStretch(canvas, "ActiveTool");
    GameObject* popUps = ui::MakeStretch(canvas, "PopUps");
    // One block-all layer, shared by the pop-ups' animations and the room's own flows; over everything.
    room->BlockAll = BuildBlockLayer(canvas, "BlockAll")->GetComponent<tr::CanvasGroup>();
    BuildRoomPopUps(popUps, room);
    BuildRoomPlayObjects(camera, canvas, room);
    BuildTutorial(camera, imageBG, canvas, room);
}
