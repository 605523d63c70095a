// The room's side of a finished task: sound, the flight to the counter, the count, and the end of the room.
#include "audio/Haptics.h"
#include "audio/SoundManager.h"
#include "platform/draw/Resources.h"
#include "platform/engine/Engine.h"
#include "room/ParticlesController.h"
#include "room/RoomFacts.h"
#include "room/RoomScene.h"
#include "state/GameData.h"
#include "ui/MenuManager.h"

void RoomScene::TaskCompleted(tr::Vec3 itemPos) {
    if (auto* sm = SoundManager::Instance()) sm->Play_TaskCompleted();
    haptics::TaskDone();
    if (psController && animTasks) psController->ShootPS(itemPos, animTasks->gameObject->Position());
    ++GameData::CompletedTasks;
    if (GameData::CompletedTasks < GameData::TotalTasks) {
        if (animTasks) animTasks->SetTrigger("tTaskCompleted");
    } else {
        GameData::CompletedTasks = GameData::TotalTasks;
        bPause = true;
        if (animTasks) animTasks->SetTrigger("tAllTasksCompleted");
        StartRoutine("End", End());
    }
    if (txtCompletedTasks) txtCompletedTasks->text = std::to_string(GameData::CompletedTasks);
}

tr::Routine RoomScene::End() {
    tr::SendMessage(gameObject, "StopTimer");
    // The won pop-up offers the next room (or the map after the last): its pictures get ready meanwhile.
    if (GameData::CurrentLevel < roomfacts::RoomCount()) {
        PrepareRoom(GameData::CurrentLevel + 1);
    } else {
        tr::Resources::PrepareScene("Map");
    }
    co_await tr::WaitForSeconds{1};
    if (GameData::CurrentLevel < roomfacts::RoomCount()) {
        AwardWin(PopUpLevelCompleted);
        if (menuManager) menuManager->ShowPopUpMenu(PopUpLevelCompleted);
        GameData::UnlockLevel();
    } else if (menuManager) {
        // The last room: the whole house is tidy and there is nothing further to open.
        AwardWin(PopUpWIN);
        menuManager->ShowPopUpMenu(PopUpWIN);
    }
    if (auto* sm = SoundManager::Instance()) sm->Play_LevelCleared();
}
