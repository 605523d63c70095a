#include "room/GameTimer.h"

#include "ads/AdsManager.h"
#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "state/GameData.h"

GameTimer::GameTimer() {
    OnMessage("StopTimer", [this](const tr::MessageArg&) { StopTimer(); });
}

std::string GameTimer::FormatTime(int32_t seconds) {
    // Minutes are not split into hours: 3600 gives "60:00", and -5 gives "0:00".
    if (seconds < 0) seconds = 0;
    int32_t ss = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (ss < 10 ? "0" : "") + std::to_string(ss);
}

void GameTimer::OnStart() {
    if (txtTimeLeft) animTimeLeft = txtTimeLeft->gameObject->GetComponent<tr::Animator>();
    auto* room = gameObject->GetComponent<RoomScene>();
    bRelaxed = room && room->bRelaxed;
    if (bRelaxed) {
        // No clock at all: nothing counts down, so the time never runs out and no extra time is offered.
        if (txtTimeLeft && txtTimeLeft->gameObject->Parent())
            txtTimeLeft->gameObject->Parent()->SetActive(false);
        return;
    }
    StartRoutine("TimerTick", RepeatTick());
}

void GameTimer::OnUpdate() {
    // Extra time shows at once, not on the next tick.
    if (Ticking()) ShowTime();
}

tr::Routine GameTimer::RepeatTick() {
    for (;;) {
        // Ticks before it waits, so a running clock set to 285 drops to 284 on the first tick.
        TimerTick();
        co_await tr::WaitForSeconds{1.0f};
    }
}

void GameTimer::ShowTime() {
    if (txtTimeLeft) txtTimeLeft->text = FormatTime(GameData::TimeLeft);
}

void GameTimer::TimerTick() {
    if (!RoomScene::bPause) {
        // The tutorial keeps the clock still while it shows the player around.
        if (!Tutorial::bTutorial) --GameData::TimeLeft;
        if (GameData::TimeLeft < 1) {
            GameData::TimeLeft = 0;
            // A task still finishing may yet win the room: time is only up once it is done.
            if (!CleaningTool::bCleaning && !Item::bCleaning) {
                tr::SendMessage(gameObject, "OutOfTime");
                GameData::bOutOfTime = true;
            }
        }
    }
    ShowTime();
    bool lastSeconds = GameData::TimeLeft >= 1 && GameData::TimeLeft <= 10;
    if (animTimeLeft) animTimeLeft->SetBool("bTimerBlink", lastSeconds);
    if (!bTestWatchVideo3Sec && GameData::TimeLeft <= 3) {
        tr::Log::Info("test10s");
        bTestWatchVideo3Sec = true;
        // Only whether a video is ready for the extra-time offer at 0:00: no request is answered here.
        if (auto* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable(false);
    }
    if (auto* sm = SoundManager::Instance()) {
        if (lastSeconds)
            sm->Play_TimeCountdown();
        else
            sm->Stop_TimeCountdown();
    }
}

void GameTimer::StopTimer() {
    StopRoutine("TimerTick");
    // OnUpdate stops refreshing once the routine has ended, so the final time is written here.
    ShowTime();
    if (animTimeLeft) animTimeLeft->SetBool("bTimerBlink", false);
    if (auto* sm = SoundManager::Instance()) sm->Stop_TimeCountdown();
}

void GameTimer::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<GameTimerFields>(*this, out);
    out["ticking"] = Ticking();
}
