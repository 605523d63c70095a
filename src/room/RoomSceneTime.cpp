// The room's side of the end of the time and of every rewarded video: the extra-time offer, the failed
// room, and what a watched (or unavailable) video gives.
#include "ads/AdsManager.h"
#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "room/RoomScene.h"
#include "state/GameData.h"
#include "ui/MenuManager.h"

namespace {
const char* kVideoNotAvailable = "video.unavailable";
}  // namespace

void RoomScene::SetBlocking(bool on) {
    if (BlockAll) BlockAll->blocksRaycasts = on;
}

void RoomScene::ShowVideoNotAvailable() {
    if (menuManager) menuManager->ShowPopUpMessage("", tr::Tr(kVideoNotAvailable));
}

void RoomScene::OutOfTime() {
    bPause = true;
    // Extra time is offered once per room, and only when a video was ready at the last check.
    if (GameData::bWatchVideoReady && videoBonusTime == 0) {
        if (menuManager) menuManager->ShowPopUpMenu(PopUpWatchVideoForTime);
        ++videoBonusTime;
    } else {
        ShowLevelFailed();
    }
}

void RoomScene::ShowLevelFailed() {
    if (menuManager) menuManager->ShowPopUpMenu(PopUpLevelFailed);
    if (auto* sm = SoundManager::Instance()) sm->Play_LevelFailed();
}

void RoomScene::btnWatchVideoTime() {
    ClickSound();
    SetBlocking(true);
    menuWatchVideoName = "Time";
    GameData::bWatchVideoStart = true;
    if (auto* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
    StartRoutine("ErrorWatchVideoUnblock", ErrorWatchVideoUnblock());
}

tr::Routine RoomScene::ErrorWatchVideoUnblock() {
    // A skipped or failed video says nothing: the offer stays and the player may choose again.
    co_await tr::WaitForSeconds{1};
    SetBlocking(false);
}

void RoomScene::btnTimeNoThanksClick() {
    ClickSound();
    SetBlocking(true);
    if (menuManager) menuManager->ClosePopUpMenu(PopUpWatchVideoForTime);
    StartRoutine("TimeNoThanks", TimeNoThanks());
}

tr::Routine RoomScene::TimeNoThanks() {
    if (menuManager && PopUpWatchVideoForTime && PopUpWatchVideoForTime->activeSelf)
        menuManager->ClosePopUpMenu(PopUpWatchVideoForTime);
    tr::SendMessage(gameObject, "StopTimer");
    // The room is lost: play must not come back behind the failed pop-up.
    StopRoutine("DelayPause");
    bPause = true;
    co_await tr::WaitForSeconds{0.5f};
    ShowLevelFailed();
}

void RoomScene::FinishWatchingVideo() {
    tr::Log::Info("GOTOV VIDEO");
    // A reward answers only the request still waiting for it: one that was answered, skipped or whose
    // pop-up has closed gives nothing.
    if (!GameData::bWatchVideoStart) menuWatchVideoName = "";
    if (menuWatchVideoName == "HintsButton") {
        ++videoBonusHints;
        if (videoBonusHints >= GameData::VideoHints && btnHintsLeft) {
            btnHintsLeft->interactable = false;
            if (auto* im = btnHintsLeft->gameObject->GetComponent<tr::Image>()) im->sprite = imgHintsLeftOff;
        }
        StartRoutine("DelayPause", DelayPause());
        tr::Log::Info("VIDEO");
        StopRoutine("FadeInHint");
        StopRoutine("FadeOutHint");
        bHintActivated = true;
        bVideoBonusHintActivated = true;
        StartRoutine("FadeInHint", FadeInHint());
    } else if (menuWatchVideoName == "Time") {
        StartRoutine("DelayPause", DelayPause());
        GameData::TimeLeft = GameData::VideoBonusTime;
        bExtraTimeGiven = true;
        GameData::bOutOfTime = false;
        if (menuManager) menuManager->ClosePopUpMenu(PopUpWatchVideoForTime);
    } else {
        // An old request found by a later availability check: the player did not just ask for this one.
        tr::Log::Info("No video request waiting: nothing given");
    }
    menuWatchVideoName = "";
}

void RoomScene::FinishWatchingVideoError() {
    if (menuWatchVideoName.empty()) {
        // Nobody is waiting for this answer, so it must not stop play either.
        tr::Log::Info("No video request waiting: nothing given");
        return;
    }
    bPause = true;
    tr::Log::Info("ERROR " + menuWatchVideoName);
    if (menuWatchVideoName == "HintsButton") {
        ShowVideoNotAvailable();
        menuWatchVideoName = "";
        GameData::bWatchVideoStart = false;
        StartRoutine("CloseHintError", CloseHintError());
    } else if (menuWatchVideoName == "Time") {
        // The request stays until the player closes the message.
        if (menuManager) menuManager->ClosePopUpMenu(PopUpWatchVideoForTime);
        StartRoutine("DelayErrorMessage", DelayErrorMessage());
    }
}

tr::Routine RoomScene::DelayErrorMessage() {
    co_await tr::WaitForSeconds{0.5f};
    ShowVideoNotAvailable();
}

void RoomScene::btnClosePopUpVideoNotAvailable() {
    StopRoutine("CloseHintError");
    ClickSound();
    StartRoutine("DelayPause", DelayPause());
    if (menuManager) menuManager->ClosePopUpMenu(PopUpVideoNotAvailable);
    if (menuWatchVideoName == "Time") {
        StartRoutine("TimeNoThanks", TimeNoThanks());
        menuWatchVideoName = "";
        GameData::bWatchVideoStart = false;
    }
}
