// The scene "Home": logo, play, sound, help and more games over the house picture; the help, more
// games, rate and message pop-ups.
#include "engagement/DailyRewards.h"
#include "engagement/Rate.h"
#include "engagement/StoreSettings.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/HomePopUps.h"
#include "scenes/HomeScene.h"
#include "scenes/Scenes.h"
#include "ui/BannerInset.h"
#include "ui/ButtonControll.h"
#include "ui/MenuManager.h"
#include "ui/PopUpBuilder.h"
#include "ui/ScreenParts.h"
#include "ui/ScrollRectSnapController.h"

namespace ui = tr::ui;

namespace {

const tr::Color kInk{0.30f, 0.20f, 0.12f, 1};

// Builds the help carousel from the inside out: clip, one-page viewport, page strip, then the
// controller that moves the strip. The close handler goes through `home`, which reads its
// PopUpHelp only when tapped, so it does not matter that the field is still null while this runs.
tr::GameObject* BuildHelpPopUp(tr::GameObject* popUps, HomeScene* home) {
    tr::GameObject* p = BuildPopUp(popUps, "PopUpHelp", {1400, 860});
    AddPopUpTitle(p, "help.title");
    AddPopUpCloseButton(p, "btnClose",
                        {"HomeScene.btnCloseHelpClick", [home] { home->btnCloseHelpClick(); }});
    tr::GameObject* content = ui::MakeStretch(PopUpBody(p), "ContentHolder");
    // A carousel of pages: swiped, or stepped with the arrows beside it. The clip is wider than one page
    // so the shrunken neighbours peek in at the sides.
    tr::GameObject* clip = ui::MakeRect(content, "Clip", {0, -40}, {1100, 600});
    clip->AddComponent<tr::Mask>();
    // The viewport is exactly one page, 760 x 540, while the mask sits on the wider clip around
    // it. Masking the viewport instead would cut off the neighbouring pages.
    tr::GameObject* viewport = ui::MakeRect(clip, "Viewport", {0, 0}, {760, 540});
    auto* scroll = viewport->AddComponent<tr::ScrollRect>();
    // An invisible picture over the whole viewport, so a swipe that starts in the gap between pages counts.
    auto* catcher = viewport->AddComponent<tr::Image>();
    catcher->color = {1, 1, 1, 0};
    tr::GameObject* pages = ui::MakeRect(viewport, "Content", {0, 0}, {760, 540});
    scroll->content = pages;
    pages->AddComponent<tr::GridLayoutGroup>();
    // One row per page. `angle` tilts the page's picture, and only the tap step uses it.
    struct Step {
        const char* name;
        const char* picture;
        const char* textKey;
        float angle;
    };
    const Step steps[] = {
        {"StepDrag", "ui/tutorialHand.svg", "help.drag", 0},
        {"StepTools", "tools/Sponge.svg", "help.tools", 0},
        {"StepTap", "ui/panelSmall.svg", "help.tap", 14},
        {"StepClock", "ui/timerBg.svg", "help.clock", 0},
    };
    // The pages are all made at {0, 0}; the layout group on their parent spreads them out, in the
    // order of `steps`.
    for (const Step& s : steps) {
        // The page's own picture takes the drags, so a swipe anywhere on it moves the carousel.
        tr::Image* page = ui::MakeImage(pages, s.name, {0, 0}, {760, 540}, "ui/panelSmall.svg");
        // The wrap in std::string makes == compare the text; on two plain char pointers it would
        // compare addresses. Pictures other than the frame and the clock get the upright 220 x 235
        // box, which here means the hand and the sponge.
        tr::Vec2 picSize = std::string(s.picture) == "ui/panelSmall.svg" ? tr::Vec2{240, 170}
                           : std::string(s.picture) == "ui/timerBg.svg"  ? tr::Vec2{300, 128}
                                                                         : tr::Vec2{220, 235};
        tr::Image* pic = ui::MakeImage(page->gameObject, "Picture", {0, 85}, picSize, s.picture);
        // Lets a drag that starts on the picture reach the page behind it.
        pic->raycastTarget = false;
        pic->gameObject->localRotation = s.angle;
        if (std::string(s.picture) == "ui/timerBg.svg") {
            // Sits right of the picture's centre: 195 wide around x = 42 it runs from -55.5 to
            // 139.5, inside the 300 px clock whose right edge is at 150.
            tr::Text* time = ui::MakeText(pic->gameObject, "Time", {42, 0}, {195, 105}, "1:30", 60);
            time->bold = true;
            time->color = kInk;
        }
        if (std::string(s.picture) == "ui/panelSmall.svg") {
            // A finger tapping the tilted frame.
            tr::Image* hand =
                ui::MakeImage(pic->gameObject, "Hand", {70, -75}, {110, 125}, "ui/tutorialHand.svg");
            hand->raycastTarget = false;
            // The hand is a child of the tilted frame and would turn with it; -14 against the
            // frame's 14 leaves it upright.
            hand->gameObject->localRotation = -s.angle;
        }
        tr::Text* t = ui::MakeLabel(page->gameObject, "Text", {0, -150}, {680, 170}, s.textKey, 46);
        t->color = kInk;
    }
    auto* carousel = pages->AddComponent<ScrollRectSnapController>();
    // The cell must match the page and viewport size. With a spacing of 40, page centres lie 800
    // apart; a neighbour shrunk to 0.8 is 608 wide, so its near edge is at 800 - 304 = 496. The
    // clip ends at 550, which leaves 54 px of it in view.
    carousel->cellSizeX = 760;
    carousel->cellSizeY = 540;
    carousel->spacing = 40;
    carousel->lerpingSpeed = 0.2f;
    carousel->focusedElementScale = 1;
    carousel->unfocusedElementsScale = 0.8f;
    carousel->horizontalList = true;
    // The arrows hang on `content`, outside the mask. At 130 wide and centred on 620 they begin at
    // 555, just past the clip's edge at 550. The controller keeps both objects.
    carousel->backwardButton = AddRoundIconButton(content, "btnBackward", {-620, -40}, 130, "iconBack",
                                                  {"ScrollRectSnapController.BackwardButtonPressed",
                                                   [carousel] { carousel->BackwardButtonPressed(); }})
                                   ->gameObject;
    carousel->forwardButton = AddRoundIconButton(content, "btnForward", {620, -40}, 130, "iconNext",
                                                 {"ScrollRectSnapController.ForwardButtonPressed",
                                                  [carousel] { carousel->ForwardButtonPressed(); }})
                                  ->gameObject;
    return p;
}

// The rate prompt's pop-up: five stars to tap and a decline button.
tr::GameObject* BuildRatePopUp(tr::GameObject* popUps) {
    tr::GameObject* p = BuildPopUp(popUps, "PopUpRate", {1100, 720});
    // Rate sits on the pop-up object itself, and the star and decline handlers below hold a raw
    // pointer to it, so it has to live as long as they do.
    Rate* rate = p->AddComponent<Rate>();
    rate->rateUrlAndroid = StoreSettings::rateUrlAndroid;
    rate->rateUrlIOS = StoreSettings::rateUrlIOS;
    AddPopUpTitle(p, "rate.title");
    tr::GameObject* content = ui::MakeStretch(PopUpBody(p), "ContentHolder");
    tr::Text* ask = ui::MakeLabel(content, "TextAsk", {0, 130}, {900, 100}, "rate.ask", 44);
    ask->color = kInk;
    tr::GameObject* stars = ui::MakeRect(content, "StarsHolder", {0, -20}, {900, 160});
    for (int n = 1; n <= 5; ++n) {
        // The number goes into the object names and the handler's name, while the handler itself
        // captures `n` by value, so each star reports its own count.
        std::string num = std::to_string(n);
        // Centres run from (1 - 3) * 165 = -330 to 330. Stars 150 wide leave gaps of 15, and the
        // row spans 810 of the holder's 900.
        tr::Image* slot =
            ui::MakeImage(stars, "StarBG" + num, {(n - 3) * 165.0f, 0}, {150, 150}, "ui/iconStarEmpty.svg");
        tr::Image* star =
            ui::MakeImage(slot->gameObject, "Star" + num, {0, 0}, {150, 150}, "ui/iconStar.svg");
        // The button is on the empty slot underneath, so the star drawn over it must not take the
        // tap.
        star->raycastTarget = false;
        star->enabled = false;  // lit when the player picks this many stars
        slot->gameObject->AddComponent<tr::Button>()->onClick.push_back(
            {"Rate.RateClicked(" + num + ")", [rate, n] { rate->RateClicked(n); }});
    }
    AddPopUpButton(p, "btnNoThanks", "common.noThanks", {0, -230},
                   {"Rate.NoThanks", [rate] { rate->NoThanks(); }}, "Red");
    return p;
}

}  // namespace

// Puts the controller on the camera object first, because nearly every handler below captures it,
// then builds the canvas, the buttons and the pop-ups, and stores the parts the controller needs
// in its fields.
void BuildHomeScene() {
    tr::GameObject* cam = BuildMainCameraObject();
    HomeScene* home = cam->AddComponent<HomeScene>();
    home->SoundOn = "ui/iconSoundOn.svg";
    home->SoundOff = "ui/iconSoundOff.svg";

    MenuManager* manager = nullptr;
    // BuildScreenCanvas hands the menu manager back through the pointer. The play button's LoadMap
    // and the pop-up handlers depend on it, so it is passed on to the controller straight away.
    tr::GameObject* canvas = BuildScreenCanvas(&manager);
    home->menuManager = manager;

    ui::MakeImage(canvas, "Background", {0, 0}, {2400, 1920}, "ui/homeBackground.svg")->raycastTarget = false;
    tr::Image* logo = ui::MakeImage(canvas, "Logo", {0, 230}, {1050, 350}, "ui/logo.svg");
    logo->raycastTarget = false;
    AddShadowedLabel(logo->gameObject, "TextLogo", {0, 0}, {680, 140}, "home.logo", 100);

    tr::Button* play = AddWideButton(canvas, "ButtonPlay", "home.play", {0, -150}, {500, 170},
                                     {"HomeScene.btnPlayClick", [home] { home->btnPlayClick(); }}, "Green");
    ui::MakeImage(play->gameObject, "Icon", {-175, 4}, {110, 110}, "ui/iconPlay.svg")->raycastTarget = false;
    // The last argument is the icon's right edge: its centre at -175 plus half of its 110 width,
    // so -120. Move or resize the icon and this has to follow.
    PlaceLabelBesideIcon(play, 40, -175 + 55);
    // Playing is a good moment for an interstitial; the button also gives way under the finger.
    AddPressFeedback(play);

    // The closing pair is the corner the offset counts from: {1, 1} is the top right, so negative
    // offsets lead inwards. Help uses {0, 0}, the bottom left, with positive ones.
    tr::Button* sound =
        AddRoundIconButton(canvas, "ButtonSound", {-110, -150}, 150, "iconSoundOn",
                           {"HomeScene.btnSoundClick", [home] { home->btnSoundClick(); }}, {1, 1});
    home->BtnSoundIcon = sound->gameObject->GetComponent<tr::Image>();
    AddRoundIconButton(canvas, "ButtonHelp", {110, 110}, 150, "iconHelp",
                       {"HomeScene.btnHelpClick", [home] { home->btnHelpClick(); }}, {0, 0});
    AddRoundIconButton(canvas, "ButtonSettings", {-280, -150}, 150, "iconSettings",
                       {"HomeScene.btnSettingsClick", [home] { home->btnSettingsClick(); }}, {1, 1});
    AddRoundIconButton(canvas, "ButtonMoreGames", {-110, 110}, 150, "iconMoreGames",
                       {"HomeScene.btnMoreGamesClick", [home] { home->btnMoreGamesClick(); }}, {1, 0});

    // The top buttons stay clear of the ad banner on every screen shape.
    for (const char* top : {"ButtonSound", "ButtonSettings"})
        if (tr::GameObject* go = canvas->FindAny(top)) go->AddComponent<BannerInset>();

    tr::GameObject* popUps = ui::MakeStretch(canvas, "PopUps");
    home->PopUpHelp = BuildHelpPopUp(popUps, home);
    // The lambda captures `home`, not the pop-up: the field is assigned only after this call
    // returns, so it has to be read at the moment of the tap.
    home->PopUpCrossPromotion =
        BuildCrossPromotionPopUp(popUps, {"MenuManager.ClosePopUpMenu", [manager, home] {
                                              home->ClickSound();
                                              manager->ClosePopUpMenu(home->PopUpCrossPromotion);
                                          }});
    home->PopUpSettings = BuildSettingsPopUp(
        popUps, {"HomeScene.btnCloseSettingsClick", [home] { home->btnCloseSettingsClick(); }});
    tr::GameObject* rate = BuildRatePopUp(popUps);
    BuildMessagePopUp(popUps, manager);
    // The manager looks the rate pop-up up when it starts, so it waits active and is closed there.
    rate->activeSelf = true;
    // DailyRewards lives on the camera beside the controller, unlike Rate, which sits on its own
    // pop-up. The pop-up gets a pointer to it, and the manager keeps the finished pop-up.
    manager->dailyReward = BuildDailyRewardPopUp(popUps, cam->AddComponent<DailyRewards>());

    BuildBlockAllLayer(canvas);
}
