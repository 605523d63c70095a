/*
 * Resets and advances the shared play state, and keeps two parts of it in the preference store:
 * the highest open room and the tutorial mark. Init and LoadProgress read them back.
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
    // CurrentLevel has to be set before this call, since it picks the room whose time is loaded.
    TimeLeft = roomfacts::StartTime(CurrentLevel);
    HintsLeft = 3;
    VideoHints = 2;
    CompletedTasks = 0;
}

void GameData::UnlockLevel() {
    // Only the newest open room opens another: with LastLevel 5, winning room 3 changes nothing.
    if (CurrentLevel == LastLevel && LastLevel < roomfacts::RoomCount()) ++LastLevel;
    // The stored value only ever grows.
    if (PreferenceStore::Instance().GetInt("LastLevel", 1) < LastLevel)
        PreferenceStore::Instance().SetInt("LastLevel", LastLevel);
}

void GameData::TuturialOver() {
    TutorialShown = 1;
    PreferenceStore::Instance().SetInt("TUTORIAL", 1);
}

void GameData::LoadProgress() {
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs when there are no
    // rooms.
    LastLevel = std::clamp(PreferenceStore::Instance().GetInt("LastLevel", 1), 1,
                           std::max(1, roomfacts::RoomCount()));
}

GameData::Statics GameData::statics;
