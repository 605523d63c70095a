// The daily reward pop-up: six day tiles, the coin counter and "Collect". It arrives and departs with its
// own animations; the departure ends by switching it off.
#include "engagement/DailyRewards.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/HomePopUps.h"
#include "ui/PopUpBuilder.h"

namespace ui = tr::ui;

namespace {

const tr::Color kInk{0.30f, 0.20f, 0.12f, 1};

// Moves the holder's scale and alpha together in a straight run between two keys, while the dim
// layer only fades and keeps its size. With zero seconds both keys fall at 0, which makes a still
// pose.
tr::AnimClip Swing(float fromScale, float toScale, float fromAlpha, float toAlpha, float seconds) {
    tr::AnimClip clip;
    clip.length = seconds;
    clip.tracks.push_back({"AnimationHolder", tr::AnimProp::Scale, {{0, fromScale}, {seconds, toScale}}});
    clip.tracks.push_back({"AnimationHolder", tr::AnimProp::Alpha, {{0, fromAlpha}, {seconds, toAlpha}}});
    clip.tracks.push_back({"Dim", tr::AnimProp::Alpha, {{0, fromAlpha}, {seconds, toAlpha}}});
    return clip;
}

void AddDayTile(tr::GameObject* days, int day) {
    std::string n = std::to_string(day);
    tr::Image* tile =
        ui::MakeImage(days, "Day" + n, {(day - 3.5f) * 225.0f, 0}, {200, 236}, "ui/dailyDay.svg");
    tile->raycastTarget = false;
    // Lit (white) on the reward day; a faint ring on the others.
    tr::Image* ring = ui::MakeImage(tile->gameObject, "Image", {0, 0}, {236, 272}, "ui/glow.svg");
    // Starts fully transparent, so no ring shows until its colour is set elsewhere.
    ring->color = {1, 1, 1, 0};
    ring->raycastTarget = false;
    tr::Text* label =
        ui::MakeLabel(tile->gameObject, "TextDay", {0, 78}, {180, 50}, "reward.day", 36, {{"n", n}});
    label->bold = true;
    label->color = kInk;
    // The amounts are indexed by the day itself, not day minus one, so the table needs entries up
    // to index 6.
    tr::Text* amount =
        ui::MakeText(tile->gameObject, "TextAmount", {0, -82}, {180, 50},
                     std::to_string(DailyRewards::DailyRewardAmount[static_cast<size_t>(day)]), 38);
    amount->bold = true;
    amount->color = kInk;
    auto* anim = tile->gameObject->AddComponent<tr::Animator>();
    anim->AddState("Idle", tr::AnimClip{});
    tr::AnimClip pulse;
    pulse.length = 0.8f;
    pulse.loop = true;
    // Begins and ends at scale 1, so the loop repeats without a jump. At its peak a tile is 220
    // wide, still inside the 225 spacing.
    pulse.tracks.push_back({"", tr::AnimProp::Scale, {{0, 1}, {0.4f, 1.1f}, {0.8f, 1}}});
    anim->AddState("DailyRewardDay", pulse);
    anim->SetDefaultState("Idle");
}

}  // namespace

tr::GameObject* BuildDailyRewardPopUp(tr::GameObject* popUps, DailyRewards* rewards) {
    tr::GameObject* p = BuildPopUp(popUps, "DailyReward", {1500, 860}, PopUpStart::DecidesItself);
    AddPopUpTitle(p, "reward.title");
    tr::GameObject* body = PopUpBody(p);
    tr::Text* hint = ui::MakeLabel(body, "TextHint", {0, 200}, {1200, 56}, "reward.hint", 36);
    hint->color = kInk;
    tr::GameObject* days = ui::MakeRect(body, "DaysHolder", {0, 30}, {1400, 280});
    for (int day = 1; day <= 6; ++day) AddDayTile(days, day);

    tr::GameObject* coins = ui::MakeRect(body, "CoinsHolder", {0, -170}, {520, 110});
    ui::MakeImage(coins, "Coin", {-150, 0}, {100, 100}, "ui/coin.svg")->raycastTarget = false;
    tr::GameObject* counterHolder = ui::MakeRect(coins, "AnimationHolder", {40, 0}, {280, 110});
    tr::Text* counter = ui::MakeText(counterHolder, "Text", {0, 0}, {280, 110}, "0", 80);
    counter->bold = true;
    counter->align = -1;
    counter->color = kInk;

    // The button keeps the bare rewards pointer, so that object must live as long as the button
    // can be pressed.
    AddPopUpButton(p, "btnCollect", "reward.collect", {0, -320},
                   {"DailyRewards.Collect", [rewards] { rewards->Collect(); }}, "Green");

    auto* anim = p->GetComponent<tr::Animator>();
    anim->AddState("DailyRewardArrival", Swing(0.6f, 1, 0, 1, 0.4f), "DailyRewardShown");
    // Holds the values the arrival ends on, scale 1 and alpha 1, so nothing jumps between the two.
    anim->AddState("DailyRewardShown", Swing(1, 1, 1, 1, 0));
    tr::AnimClip departing = Swing(1, 0.6f, 1, 0, DailyRewards::kDepartureSeconds);
    // The event shares its time with the last keys, so the pop-up is reset only once it has faded
    // out. Change the length through kDepartureSeconds to keep clip and event together.
    departing.events.push_back({DailyRewards::kDepartureSeconds, "ResetObject", {}});
    anim->AddState("DailyRewardDeparting", departing);
    // Waits switched on: the daily check at creation decides whether it shows.
    p->SetActive(true);
    return p;
}
