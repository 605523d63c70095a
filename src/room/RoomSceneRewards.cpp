// What a won room earns: stars by the time left (or the finished mark without the clock), kept as the
// room's best and shown on the won pop-up.
#include "platform/core/Log.h"
#include "room/RoomScene.h"
#include "state/GameData.h"
#include "state/Rewards.h"
#include "ui/WonStars.h"

void RoomScene::AwardWin(tr::GameObject* popUp) {
    const int room = GameData::CurrentLevel;
    if (bRelaxed) {
        starsEarned = 0;
        rewards::RecordFinished(room);
    } else {
        starsEarned = rewards::StarsFor(GameData::TimeLeft, startTime, bExtraTimeGiven);
        const int best = rewards::RecordStars(room, starsEarned);
        tr::Log::Info("Room " + std::to_string(room) + " won: " + std::to_string(starsEarned) +
                      " stars, best " + std::to_string(best));
    }
    if (auto* won = popUp ? popUp->GetComponent<WonStars>() : nullptr) won->earned = starsEarned;
}
