// The scene "Map": the house with a button per room, back, more games and sound; the confirmation before
// going home, the more games and the message pop-ups.
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "room/RoomFacts.h"
#include "scenes/HomePopUps.h"
#include "scenes/MapLayout.h"
#include "scenes/MapScene.h"
#include "scenes/Scenes.h"
#include "ui/BannerInset.h"
#include "ui/ButtonControll.h"
#include "ui/MenuManager.h"
#include "ui/PopUpBuilder.h"
#include "ui/ScreenParts.h"

namespace ui = tr::ui;

namespace {

// Both answers go back to the controller. Yes closes this pop-up and starts the delayed load of
// the home scene; no only closes it.
tr::GameObject* BuildAreYouSurePopUp(tr::GameObject* popUps, MapScene* map) {
    tr::GameObject* p = BuildPopUp(popUps, "PopUpAreYouSure", {1000, 640});
    AddPopUpTitle(p, "map.leave.title");
    AddPopUpText(p, "map.leave.text", {0, 30}, {840, 200}, 46);
    AddPopUpButton(p, "btnYes", "common.yes", {-210, -200},
                   {"MapScene.btnBackYes", [map] { map->btnBackYes(); }}, "Green");
    AddPopUpButton(p, "btnNo", "common.no", {210, -200}, {"MapScene.btnBackNo", [map] { map->btnBackNo(); }},
                   "Red");
    return p;
}

}  // namespace

// The controller is created before the canvas because the button handlers capture it, and its two
// room pictures are set here for OnStart, which picks one per button once it knows which rooms are
// open.
void BuildMapScene() {
    tr::GameObject* cam = BuildMainCameraObject();
    MapScene* map = cam->AddComponent<MapScene>();
    map->SoundOn = "ui/iconSoundOn.svg";
    map->SoundOff = "ui/iconSoundOff.svg";
    map->RoomOpen = "ui/roomButton.svg";
    map->RoomLocked = "ui/roomButtonLocked.svg";

    MenuManager* manager = nullptr;
    tr::GameObject* canvas = BuildScreenCanvas(&manager);
    map->menuManager = manager;

    ui::MakeImage(canvas, "Background", {0, 0}, {2400, 1920}, "ui/mapBackground.svg")->raycastTarget = false;

    // A 1920 x 1080 box in the canvas's middle; the conversion of the button places below relies
    // on this size.
    tr::GameObject* rooms = ui::MakeRect(canvas, "Rooms", {0, 0}, {1920, 1080});
    // Has to exist before the loop, which hands it one set of marks per room.
    MapProgress* progress = BuildMapProgress(cam, canvas);
    // One button per room, in the grid that fits the map's area (rooms/map.json).
    const std::vector<MapButtonPlace> places = MapButtonPlaces(roomfacts::RoomCount(), roomcatalog::Map());
    for (int i = 1; i <= static_cast<int>(places.size()); ++i) {
        const MapButtonPlace& p = places[static_cast<std::size_t>(i - 1)];
        // Sizes inside the button are written for 240 px. A 180 px button gives k = 0.75, so the
        // number is drawn at 51 instead of 68 and sits 30 below the centre instead of 40.
        const float k = p.size / 240;  // the number sits in the house's door at any size
        // Places count from the top left with y downwards, buttons from the centre with y upwards:
        // (300, 200) becomes (300 - 960, 540 - 200) = (-660, 340). MapScene::OnStart finds the
        // button by this name, so the two must stay in step.
        tr::Button* b = ui::MakeButton(
            rooms, "ButtonPlayRoom" + std::to_string(i), {p.x - 960, 540 - p.y}, {p.size, p.size},
            "ui/roomButton.svg",
            {"MapScene.btnPlayClick(" + std::to_string(i) + ")", [map, i] { map->btnPlayClick(i); }});
        // OnStart also looks this child up by its name "Label", to hide the number of a locked
        // room.
        tr::Text* label =
            ui::MakeText(b->gameObject, "Label", {0, -40 * k}, {140 * k, 90 * k}, std::to_string(i), 68 * k);
        label->bold = true;
        label->color = {0.45f, 0.28f, 0.15f, 1};
        // Appends to roomMarks, and MapProgress takes index + 1 as the room number, so the rooms
        // must be added in ascending order without gaps.
        AddRoomProgress(progress, b->gameObject);
    }

    // Counted from the top left corner, {0, 1}: x leads inwards when positive, y when negative.
    tr::Button* back = AddRoundIconButton(canvas, "ButtonBack", {110, -150}, 150, "iconHome",
                                          {"MapScene.btnBackClick", [map] { map->btnBackClick(); }}, {0, 1});
    // Going home is a good moment for an interstitial; the button also gives way under the finger.
    AddPressFeedback(back);
    AddRoundIconButton(canvas, "ButtonSettings", {-280, -150}, 150, "iconSettings",
                       {"MapScene.btnSettingsClick", [map] { map->btnSettingsClick(); }}, {1, 1});
    tr::Button* sound =
        AddRoundIconButton(canvas, "ButtonSound", {-110, -150}, 150, "iconSoundOn",
                           {"MapScene.btnSoundClick", [map] { map->btnSoundClick(); }}, {1, 1});
    map->BtnSoundIcon = sound->gameObject->GetComponent<tr::Image>();
    AddRoundIconButton(canvas, "ButtonMoreGames", {-110, 110}, 150, "iconMoreGames",
                       {"MapScene.btnMoreGamesClick", [map] { map->btnMoreGamesClick(); }}, {1, 0});

    // The top buttons stay clear of the ad banner on every screen shape.
    for (const char* top : {"ButtonBack", "ButtonSettings", "ButtonSound"})
        if (tr::GameObject* go = canvas->FindAny(top)) go->AddComponent<BannerInset>();

    tr::GameObject* popUps = ui::MakeStretch(canvas, "PopUps");
    map->PopUpAreYouSure = BuildAreYouSurePopUp(popUps, map);
    // The close handler reads the pop-up from `map` when tapped, as the field is still being
    // filled by this very statement.
    map->PopUpCrossPromotion =
        BuildCrossPromotionPopUp(popUps, {"MenuManager.ClosePopUpMenu", [manager, map] {
                                              map->ClickSound();
                                              manager->ClosePopUpMenu(map->PopUpCrossPromotion);
                                          }});
    BuildMessagePopUp(popUps, manager);
    map->PopUpSettings = BuildSettingsPopUp(
        popUps, {"MapScene.btnCloseSettingsClick", [map] { map->btnCloseSettingsClick(); }});

    BuildBlockAllLayer(canvas);
}
