// Hints: the tidy room drawn over the untidy one for a few seconds; three free ones per room, then up to
// two more for a video each.
#include "ads/AdsManager.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "state/GameData.h"
#include "ui/MenuManager.h"

namespace {
// Seconds the hint stays in full view. The extras add to the base: 2 for a free hint, 2 + 2 = 4
// for the tutorial's, 2 + 3 = 5 for one earned by a video.
constexpr float kHintSeconds = 2;
constexpr float kTutorialExtraSeconds = 2;
constexpr float kVideoExtraSeconds = 3;
}  // namespace

void RoomScene::ShowHint() {
    // Too late for a hint: it would still be on screen when the time is up.
    if (GameData::TimeLeft <= 2) return;
    ClickSound();
    // bHintActivated stays true until FadeOutHint is done, so a second press during a hint costs
    // nothing and asks for no video.
    if (GameData::HintsLeft >= 1 && !bHintActivated) {
        // A tutorial hint is not deducted; moving phase 9 to 10 makes FadeOutHint hold longer and
        // then end the tutorial.
        if (!Tutorial::bTutorial) {
            --GameData::HintsLeft;
        } else if (GameData::TutorialShown == 0 && Tutorial::TutorialPhase == 9) {
            Tutorial::TutorialPhase = 10;
        }
        if (GameData::HintsLeft == 0) {
            if (btnHintsLeft && !hintsLeft.empty())
                if (auto* im = btnHintsLeft->gameObject->GetComponent<tr::Image>()) im->sprite = hintsLeft[0];
            if (imgHintsLeft) imgHintsLeft->enabled = false;
        } else {
            if (txtHintsLeft) txtHintsLeft->text = std::to_string(GameData::HintsLeft);
            // The count is the index: going from 3 to 2 shows hintsLeft[2]. A shorter list is not
            // read past its end.
            if (imgHintsLeft && GameData::HintsLeft < static_cast<int>(hintsLeft.size()))
                imgHintsLeft->sprite = hintsLeft[static_cast<size_t>(GameData::HintsLeft)];
        }
        StopRoutine("FadeInHint");
        StopRoutine("FadeOutHint");
        bHintActivated = true;
        StartRoutine("FadeInHint", FadeInHint());
    } else if (GameData::HintsLeft == 0 && !bHintActivated && videoBonusHints < GameData::VideoHints) {
        // FinishWatchingVideo and FinishWatchingVideoError read this name to choose the reward or
        // the message; an empty name counts as no request.
        menuWatchVideoName = "HintsButton";
        GameData::bWatchVideoStart = true;
        if (auto* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
    }
}

// The sprites reach full alpha in one step. Holding and hiding run in a second routine, so a
// restart has to stop both.
tr::Routine RoomScene::FadeInHint() {
    SetBlocking(true);
    if (HintBg) HintBg->gameObject->SetActive(true);
    for (auto* sr : HintSprites) sr->color = {1, 1, 1, 1};
    if (HintBg) HintBg->alpha = 1;
    co_await tr::WaitForSeconds{0.02f};
    StartRoutine("FadeOutHint", FadeOutHint());
}

tr::Routine RoomScene::FadeOutHint() {
    co_await tr::WaitForSeconds{kHintSeconds};
    if (Tutorial::TutorialPhase == 10) co_await tr::WaitForSeconds{kTutorialExtraSeconds};
    if (bVideoBonusHintActivated) {
        co_await tr::WaitForSeconds{kVideoExtraSeconds};
        // Left set, it would stretch the next free hint to 5 seconds.
        bVideoBonusHintActivated = false;
    }
    for (auto* sr : HintSprites) sr->color = {1, 1, 1, 0};
    if (HintBg) HintBg->alpha = 0;
    co_await tr::WaitForSeconds{0.02f};
    co_await tr::WaitForSeconds{0.5f};
    if (HintBg) HintBg->gameObject->SetActive(false);
    bHintActivated = false;
    SetBlocking(false);
    if (Tutorial::TutorialPhase == 10) {
        // The tutorial ends with its hint, for good.
        Tutorial::bTutorial = false;
        GameData::TuturialOver();
        // Leaving phase 10 keeps later hints from getting the extra time or ending the tutorial
        // again.
        Tutorial::TutorialPhase = 100;
    }
}

// Closes the message after 2.5 seconds, with play resuming 0.7 later, unless
// btnClosePopUpVideoNotAvailable stops this routine first.
tr::Routine RoomScene::CloseHintError() {
    co_await tr::WaitForSeconds{2.5f};
    StartRoutine("DelayPause", DelayPause());
    if (menuManager) menuManager->ClosePopUpMenu(PopUpVideoNotAvailable);
}

tr::Routine RoomScene::SetBtnHintActive() {
    co_await tr::WaitForSeconds{0.5f};
    if (!GameData::bWatchVideoReady && btnHintsLeft) {
        btnHintsLeft->interactable = false;
        if (auto* im = btnHintsLeft->gameObject->GetComponent<tr::Image>()) im->sprite = imgHintsLeftOff;
    }
}
