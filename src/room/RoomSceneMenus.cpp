// The room's buttons outside play itself: pause and resume, the more-options menu that hides itself, the
// sound switch, the more-apps pop-up, and the buttons that leave the room.
#include "ads/AdsManager.h"
#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/draw/Resources.h"
#include "platform/engine/Engine.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "state/GameData.h"
#include "ui/EscapeButtonManager.h"
#include "ui/MenuManager.h"

namespace {
// The auto-hide count adds a step before it waits that step, so ten steps of 0.5 reach 5.0 just as
// five seconds have passed. Halves add up exactly in a float, so no eleventh step creeps in.
constexpr float kAutoHideSeconds = 5.0f;
constexpr float kAutoHideStep = 0.5f;

// TaskCompleted caps the count at the total, so equality is enough. It turns true before the won
// pop-up appears, which keeps other pop-ups out during that wait.
bool AllTasksDone() {
    return GameData::CompletedTasks == GameData::TotalTasks;
}
}  // namespace

void RoomScene::ClickSound() {
    if (auto* sm = SoundManager::Instance()) sm->Play_ButtonClick();
}

void RoomScene::btnPauseClick() {
    if (bPause || Tutorial::bTutorial || bTaskAnim || AllTasksDone()) return;
    bPause = true;
    // The click toggles, so it is made only on an open menu; it also stops the auto-hide count.
    if (bMoreOptionsMenu) btnMenuClick();
    SetBlocking(true);
    StartRoutine("SetBlockAll", SetBlockAll(GameData::AnimationInactiveTime, false));
    if (menuManager) menuManager->ShowPopUpMenu(PopUpPause);
}

// Play does not resume at once: bPause stays set until DelayPause ends, so a pause click in those
// 0.7 seconds is ignored too.
void RoomScene::btnResumeGameClick() {
    ClickSound();
    StartRoutine("DelayPause", DelayPause());
    if (menuManager) menuManager->ClosePopUpMenu(PopUpPause);
    SetBlocking(true);
    StartRoutine("SetBlockAll", SetBlockAll(GameData::AnimationInactiveTime, false));
}

// Started by name wherever play resumes, so that TimeNoThanks can stop it by that name before a
// lost room comes back to life.
tr::Routine RoomScene::DelayPause() {
    co_await tr::WaitForSeconds{0.7f};
    bPause = false;
}

// Looks the layer up on first use and keeps it, then applies the new state once the time is over.
// Unlike SetBlocking it also sets the alpha, so false both hides the layer and lets touches
// through.
tr::Routine RoomScene::SetBlockAll(float time, bool blockRays) {
    if (!BlockAll)
        if (tr::GameObject* layer = tr::Engine::Get().Find("/Canvas/BlockAll"))
            BlockAll = layer->GetComponent<tr::CanvasGroup>();
    co_await tr::WaitForSeconds{time};
    if (BlockAll) {
        BlockAll->blocksRaycasts = blockRays;
        BlockAll->alpha = blockRays ? 1.0f : 0.0f;
    }
}

void RoomScene::btnMenuClick() {
    ClickSound();
    bMoreOptionsMenu = !bMoreOptionsMenu;
    if (BtnMenuBG) {
        // Mirrors the background on each toggle: an x of 1 becomes -1, and the next click brings
        // back 1.
        tr::Vec3& s = BtnMenuBG->gameObject->localScale;
        s = {-s.x, 1, 1};
    }
    if (bMoreOptionsMenu) {
        if (animMoreOptionsMenu) {
            animMoreOptionsMenu->ResetTrigger("tHide");
            animMoreOptionsMenu->SetTrigger("tShow");
        }
        // A reopened menu gets its full time, not the rest of an earlier count.
        StopRoutine("AutoHideMoreOptionsMenu");
        StartRoutine("AutoHideMoreOptionsMenu", AutoHideMoreOptionsMenu());
    } else {
        if (animMoreOptionsMenu) {
            animMoreOptionsMenu->ResetTrigger("tShow");
            animMoreOptionsMenu->SetTrigger("tHide");
        }
        // A count left running would later send tHide to a menu that is already closed.
        StopRoutine("AutoHideMoreOptionsMenu");
    }
}

tr::Routine RoomScene::AutoHideMoreOptionsMenu() {
    // Only time in play counts: a pause holds the menu open.
    float waited = 0;
    for (;;) {
        if (!bPause) waited += kAutoHideStep;
        co_await tr::WaitForSeconds{kAutoHideStep};
        if (waited >= kAutoHideSeconds) break;
    }
    tr::Log::Info("HIDE MORE OPTIONS");
    if (animMoreOptionsMenu) {
        animMoreOptionsMenu->ResetTrigger("tShow");
        animMoreOptionsMenu->SetTrigger("tHide");
    }
    // The state is put back by hand, not through btnMenuClick, so no click is heard and the next
    // click opens the menu again.
    bMoreOptionsMenu = false;
    if (BtnMenuBG) BtnMenuBG->gameObject->localScale = {1, 1, 1};
}

void RoomScene::btnSoundClick() {
    auto* sm = SoundManager::Instance();
    const bool on = SoundManager::soundOn == 0;
    if (sm) sm->SetSound(on);
    for (tr::Image* icon : {BtnSoundIcon, BtnSoundIconPause})
        if (icon) icon->sprite = on ? SoundOn : SoundOff;
    // Heard only when sound is now on.
    ClickSound();
}

void RoomScene::btnMoreAppsClick() {
    if (Tutorial::bTutorial || bTaskAnim || AllTasksDone()) return;
    bPause = true;
    ClickSound();
    if (menuManager) menuManager->ShowPopUpMenu(PopUpCrossPromotion);
    // The text must match the name btnCloseMoreAppsClick looks for on top of the stack, or the
    // entry would stay behind after closing.
    EscapeButtonManager::AddEscapeButonFunction("btnCloseMoreAppsClick", "");
}

void RoomScene::btnCloseMoreAppsClick() {
    auto& stack = EscapeButtonManager::EscapeButonFunctionStack;
    tr::Log::Info(stack.empty() ? "" : stack.top());
    // Closed by its own button, the pop-up's back-key entry goes with it; the back key has already taken
    // it off when it was the key that closed it.
    if (!stack.empty() && stack.top() == "btnCloseMoreAppsClick") stack.pop();
    StartRoutine("DelayPause", DelayPause());
    ClickSound();
    if (menuManager) menuManager->ClosePopUpMenu(PopUpCrossPromotion);
}

void RoomScene::btnHomeClick() {
    tr::SendMessage(gameObject, "StopTimer");
    ClickSound();
    SetBlocking(true);
    tr::Resources::PrepareScene("Map");
    if (menuManager) menuManager->LoadScene("Map");
}

void RoomScene::btnReplayClick() {
    if (auto* ads = AdsManager::Instance()) ads->ShowInterstitial();
    tr::SendMessage(gameObject, "StopTimer");
    ClickSound();
    SetBlocking(true);
    // selectedRoom stays, so the same room is built anew.
    PrepareRoom(selectedRoom);
    if (menuManager) menuManager->LoadScene("Room");
}

void RoomScene::btnNextLevelClick() {
    if (auto* ads = AdsManager::Instance()) ads->ShowInterstitial();
    ClickSound();
    // End shows PopUpLevelCompleted only below the last room, so one more is still a real room
    // from there. After room 3 this gives 4, the room End has already prepared.
    ++GameData::CurrentLevel;
    selectedRoom = GameData::CurrentLevel;
    SetBlocking(true);
    PrepareRoom(selectedRoom);
    if (menuManager) menuManager->LoadScene("Room");
}
