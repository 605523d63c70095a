/*
 * Holds the rules for starting a room, opening the next one and remembering progress in the
 * preference store. SetNewLevel reads CurrentLevel, so the room must be chosen before it runs.
 */
#include "state/GameData.h"

#include <algorithm>

#include "platform/core/PreferenceStore.h"
#include "room/RoomFacts.h"
#include "room/Tutorial.h"

using tr::PreferenceStore;

void GameData::Init() {
    bOutOfTime = false;
    TutorialShown = PreferenceStore::Instance().GetInt("TUTORIAL", 0);
    Tutorial::bTutorial = TutorialShown <= 0;
    Tutorial::TutorialPhase = 0;
}

void GameData::SetNewLevel() {
    bOutOfTime = false;
    // Room 1 starts at 285, room 8 at 180.
    TimeLeft = 300 - 15 * CurrentLevel;
    HintsLeft = 3;
    VideoHints = 2;
    CompletedTasks = 0;
}

void GameData::UnlockLevel() {
    // Replaying an older room opens nothing; only the newest open one does.
    if (CurrentLevel == LastLevel && LastLevel < roomfacts::kRoomCount) ++LastLevel;
    // The stored value only ever grows.
    if (PreferenceStore::Instance().GetInt("LastLevel", 1) < LastLevel)
        PreferenceStore::Instance().SetInt("LastLevel", LastLevel);
}

void GameData::TuturialOver() {
    TutorialShown = 1;
    PreferenceStore::Instance().SetInt("TUTORIAL", 1);
}

void GameData::LoadProgress() {
    LastLevel = std::clamp(PreferenceStore::Instance().GetInt("LastLevel", 1), 1, 8);
}

GameData::Statics GameData::statics;
