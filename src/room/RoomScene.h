// The room screen's controller, on the main camera object of the scene "Room": builds the chosen room
// from the content table (background, tools, items, the hint overlay) and then runs it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "room/ToolType.h"

class MenuManager;
class ParticlesController;
class Glow;

// The room's pop-ups, buttons, hints and tools, all in the dump.
struct RoomSceneFields {
    tr::GameObject* PopUpCrossPromotion = nullptr;
    tr::GameObject* PopUpPause = nullptr;
    tr::GameObject* PopUpLevelCompleted = nullptr;
    tr::GameObject* PopUpLevelFailed = nullptr;
    tr::GameObject* PopUpWatchVideoForTime = nullptr;
    tr::GameObject* PopUpVideoNotAvailable = nullptr;
    tr::GameObject* PopUpWIN = nullptr;
    std::string SoundOn;   // sprite of the sound button when sound is on
    std::string SoundOff;  // ... and off
    tr::Image* BtnSoundIcon = nullptr;
    tr::Image* BtnSoundIconPause = nullptr;  // the same switch again, on the pause pop-up
    tr::Image* BtnMenuBG = nullptr;
    tr::Animator* animMoreOptionsMenu = nullptr;
    tr::CanvasGroup* BlockAll = nullptr;
    tr::CanvasGroup* HintBg = nullptr;
    std::string imgHintsLeftOff;
    std::vector<std::string> hintsLeft;  // pictures for 0, 1, 2 and 3 hints left
    tr::Button* btnHintsLeft = nullptr;
    int32_t videoBonusHints = 0;
    int32_t videoBonusTime = 0;
    std::array<ToolType, 3> tools{ToolType::none, ToolType::none, ToolType::none};
    bool bHintActivated = false;
    bool bVideoBonusHintActivated = false;
    std::string menuWatchVideoName;
    Glow* glow = nullptr;                  // handed to every item the room builds
    tr::GameObject* ActiveTool = nullptr;  // where a tool in use hangs, over the room; handed to each tool
    // What the win earns: the room's time at its start, whether a video had to give more, the stars.
    int32_t startTime = 0;
    bool bExtraTimeGiven = false;
    int32_t starsEarned = 0;
    // Played without the clock: read from the settings once, as the room is made.
    bool bRelaxed = false;
    TR_DUMP_FIELDS(RoomSceneFields, PopUpCrossPromotion, PopUpPause, PopUpLevelCompleted, PopUpLevelFailed,
                   PopUpWatchVideoForTime, PopUpVideoNotAvailable, PopUpWIN, SoundOn, SoundOff, BtnSoundIcon,
                   BtnSoundIconPause, BtnMenuBG, animMoreOptionsMenu, BlockAll, HintBg, imgHintsLeftOff,
                   hintsLeft, btnHintsLeft, videoBonusHints, videoBonusTime, tools, bHintActivated,
                   bVideoBonusHintActivated, menuWatchVideoName, glow, ActiveTool, startTime, bExtraTimeGiven,
                   starsEarned, bRelaxed)
};

class RoomScene : public tr::Component, public RoomSceneFields {
public:
    RoomScene();
    TR_COMPONENT(RoomScene);

    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        bool bTaskAnim = false;
        bool bPause = true;
        bool bMoreOptionsMenu = false;
        int32_t selectedRoom = 1;
        std::array<int32_t, 3> ToolActionsLeft{0, 0, 0};
        TR_DUMP_FIELDS(Statics, bTaskAnim, bPause, bMoreOptionsMenu, selectedRoom, ToolActionsLeft)
    };
    static Statics statics;
    static inline bool& bTaskAnim = statics.bTaskAnim;
    static inline bool& bPause = statics.bPause;
    static inline bool& bMoreOptionsMenu = statics.bMoreOptionsMenu;
    static inline int32_t& selectedRoom = statics.selectedRoom;
    static inline std::array<int32_t, 3>& ToolActionsLeft = statics.ToolActionsLeft;

    // ---- the rest of its wiring, not in the dump as it stands (the task counters read as their texts, the
    // hint pictures as their count)
    MenuManager* menuManager = nullptr;
    tr::Image* LevelBg = nullptr;
    tr::Animator* animTasks = nullptr;
    tr::Text* txtAllTasks = nullptr;
    tr::Text* txtCompletedTasks = nullptr;
    tr::Text* txtHintsLeft = nullptr;
    tr::Image* imgHintsLeft = nullptr;
    std::vector<tr::SpriteRenderer*> HintSprites;
    ParticlesController* psController = nullptr;

    // How much larger the room picture and its items show on this screen than on a 16:9 one.
    static float BackgroundScale();
    // Room n comes next: its pictures get ready at the size this screen shows them.
    static void PrepareRoom(int n);

    // ---- set-up
    void OnCreate() override;
    void OnStart() override;
    void CreateTools();
    void CreateItems();
    tr::Routine WaitStart();

    // ---- task completion and the end of the room
    void TaskCompleted(tr::Vec3 itemPos);
    tr::Routine End();
    // The won pop-up about to open: the stars the win earns, kept as the room's best, lit on the pop-up.
    void AwardWin(tr::GameObject* popUp);

    // ---- the countdown's end and rewarded videos
    void OutOfTime();
    void btnWatchVideoTime();
    void btnTimeNoThanksClick();
    tr::Routine TimeNoThanks();
    void FinishWatchingVideo();
    void FinishWatchingVideoError();
    tr::Routine ErrorWatchVideoUnblock();
    tr::Routine DelayErrorMessage();
    void btnClosePopUpVideoNotAvailable();

    // ---- hints
    void ShowHint();
    tr::Routine FadeInHint();
    tr::Routine FadeOutHint();
    void FadeOutHint2();
    tr::Routine CloseHintError();
    tr::Routine SetBtnHintActive();

    // ---- in-room menus
    void btnPauseClick();
    void btnResumeGameClick();
    tr::Routine DelayPause();
    tr::Routine SetBlockAll(float time, bool blockRays);
    void btnMenuClick();
    tr::Routine AutoHideMoreOptionsMenu();
    void btnSoundClick();
    void btnMoreAppsClick();
    void btnCloseMoreAppsClick();
    void btnHomeClick();
    void btnReplayClick();
    void btnNextLevelClick();
    void ClickSound();

    void DumpFields(nlohmann::json& out) const override;

private:
    void SetBlocking(bool on);
    void ShowLevelFailed();
    void ShowVideoNotAvailable();
};
