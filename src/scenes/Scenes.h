// How the game is put together: the scenes, the templates, the long-lived objects and the statics.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameHooks.h"
#include "platform/scene/GameObject.h"

class MapProgress;
class RoomScene;

// Everything the engine must know about the game before the first scene.
void RegisterGame();
// The names of the game's scenes, as --start-scene takes them.
std::vector<std::string> SceneNames();
// Starts the first scene, or (with --start-scene) the long-lived objects and then that scene.
void BootGame(const tr::DriverOptions& options);
tr::GameHooks GameHooksForDriver();

// The objects that live for the whole run.
void BuildLongLivedObjects();
tr::GameObject* BuildSoundManagerObject();
tr::GameObject* BuildAdsManagerObject();
tr::GameObject* BuildEscapeButtonManagerObject();
// The frame-rate label in the top left corner (--fps); survives scene loads.
tr::GameObject* BuildFpsLabelObject();

// Scene builders.
void BuildFirstScene();
void BuildSplashScene();
void BuildHomeScene();
void BuildMapScene();
void BuildRoomScene();
// The map's star total at the top, and the component that fills in every room's marks.
MapProgress* BuildMapProgress(tr::GameObject* camera, tr::GameObject* canvas);
// A room button's best stars (or finished tick) under it; rooms are added in order.
void AddRoomProgress(MapProgress* progress, tr::GameObject* roomButton);
// The room's won pop-ups (and later its other pop-ups) under the canvas's "PopUps" object.
void BuildRoomPopUps(tr::GameObject* popUps, RoomScene* room);
// The room's pause and more-options buttons with the more-options menu, top left of the HUD.
void BuildRoomMenuButtons(tr::GameObject* canvas, RoomScene* room);
// The pause, extra-time offer, failed, more-apps and message pop-ups of a room.
void BuildRoomMenuPopUps(tr::GameObject* popUps, RoomScene* room);
// The buttons that leave a room (map, replay and, when withNext, the next room) in a row at height y.
void AddLeavingButtons(tr::GameObject* body, RoomScene* room, float y, bool withNext);
// The glow marker, the particle flights and the countdown of a room.
void BuildRoomPlayObjects(tr::GameObject* camera, tr::GameObject* canvas, RoomScene* room);

// The first-play tutorial on the main camera object, its overlay with the hand, and its anchors in the room
// being built.
void BuildTutorial(tr::GameObject* camera, tr::GameObject* imageBG, tr::GameObject* canvas, RoomScene* room);

// Templates of the room items ("Items/Room3/Cup2_B"), the room backgrounds and the tools.
void RegisterRoomTemplates();

// Every game class's statics (StaticsRegistration.cpp), then each subsystem's own templates or settings.
void RegisterGameStatics();
void RegisterRoomPlay();
void RegisterEngagement();
