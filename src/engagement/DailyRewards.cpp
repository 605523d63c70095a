#include "engagement/DailyRewards.h"

#include <charconv>

#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/EscapeButtonManager.h"

namespace {

// The label lies deep in the pop-up, so renaming any object on this path leaves moneyText null.
// The calendar then still works, without a visible count.
const char* kMoneyText = "DailyReward/AnimationHolder/Body/CoinsHolder/AnimationHolder/Text";

// Day, month and year of a local time.
void DateParts(int64_t localSeconds, std::string* day, std::string* month, std::string* year) {
    // "YYYY-MM-DDTHH:MM:SS"
    std::string iso = tr::Clock::FormatIso(localSeconds);
    *year = std::to_string(std::stoi(iso.substr(0, 4)));
    *month = std::to_string(std::stoi(iso.substr(5, 2)));
    *day = std::to_string(std::stoi(iso.substr(8, 2)));
}

// Text that does not start with a number gives 0, as does an empty string, because from_chars
// leaves v untouched on failure.
int ToInt(const std::string& s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

int LastDayOf(int month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 28;  // February: the 28th or later
    }
}

void SavePrefs() {
    std::string err;
    if (!tr::PreferenceStore::Instance().Save(&err)) tr::Log::Warning("Couldn't save preferences: " + err);
}

void PlayOn(const std::string& path, const std::string& state) {
    if (tr::GameObject* go = tr::Engine::Get().Find(path))
        if (auto* anim = go->GetComponent<tr::Animator>()) anim->Play(state);
}

}  // namespace

DailyRewards::DailyRewards() {
    OnMessage(kBackKeyEntry, [this](const tr::MessageArg&) { Collect(); });
}

void DailyRewards::OnCreate() {
    tr::Engine& e = tr::Engine::Get();
    auto& prefs = tr::PreferenceStore::Instance();
    if (tr::GameObject* go = e.Find(kMoneyText)) moneyText = go->GetComponent<tr::Text>();
    // assign(1, '0'), not = "0": GCC 12's Release build sees a false overlap in copying the literal
    // (its bug 105329, -Werror=restrict inside char_traits.h).
    if (moneyText) moneyText->text.assign(1, '0');
    DateParts(tr::Clock::Now(), &enterDay, &enterMonth, &enterYear);
    LevelReward = prefs.GetInt("LevelReward", 0);
    tr::GameObject* popUp = e.Find("DailyReward");
    if (!prefs.HasKey("VremeQuit")) {
        LevelReward = 0;
        prefs.SetInt("LevelReward", 0);
        SavePrefs();
        if (popUp) popUp->SetActive(false);
        return;
    }
    lastPlayDate = prefs.GetString("VremeQuit", "");
    Visit visit = Visit::Gap;
    if (tr::Clock::ParseIso(lastPlayDate, &quitTime)) {
        DateParts(quitTime, &quitDay, &quitMonth, &quitYear);
        visit = Classify();
    } else {
        // Written by another version or edited by hand: the calendar starts over rather than guessing.
        tr::Log::Warning("DailyRewards: the last visit \"" + lastPlayDate +
                         "\" is not a date and time, the calendar starts again at day 1");
        quitDay = quitMonth = quitYear = "";
    }
    if (visit == Visit::SameDay) {
        if (popUp) popUp->SetActive(false);
        return;
    }
    LevelReward = visit == Visit::NextDay && LevelReward >= 0 && LevelReward <= 5 ? LevelReward + 1 : 1;
    PlayOn("DailyReward", "DailyRewardArrival");
    SetActiveDay(LevelReward);
    PlayOn("Day" + std::to_string(LevelReward), "DailyRewardDay");
    prefs.SetInt("LevelReward", LevelReward);
    SavePrefs();
    ShowDailyReward(LevelReward);
}

void DailyRewards::OnStart() {
    // The back key's stack is set up for the screen by now: the reward goes on top of it while it shows.
    tr::GameObject* popUp = tr::Engine::Get().Find("DailyReward");
    if (popUp && !rewardCompleted) EscapeButtonManager::AddEscapeButonFunction(kBackKeyEntry);
}

// Compares calendar days, not elapsed hours: 23:50 followed by 00:10 is already the next day.
DailyRewards::Visit DailyRewards::Classify() const {
    int eD = ToInt(enterDay), eM = ToInt(enterMonth), eY = ToInt(enterYear);
    int qD = ToInt(quitDay), qM = ToInt(quitMonth), qY = ToInt(quitYear);
    if (eY > qY) return qD == 31 && eD == 1 ? Visit::NextDay : Visit::Gap;
    if (eM == qM) {
        // Within one month, a last visit on the 10th makes the 11th the next day, the 12th a gap
        // and the 10th the same day.
        if (eD - qD > 1) return Visit::Gap;
        if (eD - qD < 1) return Visit::SameDay;
        return Visit::NextDay;
    }
    if (eD != 1) return Visit::Gap;
    // Across months only the 1st can continue the run, and only from a month's last day: 30 April
    // to 1 May does, 29 April to 1 May does not.
    bool lastDay = qM == 2 ? qD >= 28 : qD == LastDayOf(qM);
    return lastDay ? Visit::NextDay : Visit::Gap;
}

void DailyRewards::SetActiveDay(int dayNumber) {
    if (tr::GameObject* go = tr::Engine::Get().Find("Day" + std::to_string(dayNumber) + "/Image"))
        if (auto* im = go->GetComponent<tr::Image>()) im->color = {1, 1, 1, 1};
}

void DailyRewards::ShowDailyReward(int currentDayReward) {
    // The days already behind the player show as collected.
    for (int day = 1; day < currentDayReward; ++day)
        if (tr::GameObject* go = tr::Engine::Get().Find("Day" + std::to_string(day)))
            if (auto* im = go->GetComponent<tr::Image>()) im->sprite = "ui/dailyDayDone.svg";
}

void DailyRewards::Collect() {
    if (LevelReward <= 5)
        TakeReward();
    else
        TakeSixthReward();
}

void DailyRewards::TakeReward() {
    // A second tap must not start another count.
    if (rewardCompleted) return;
    if (LevelReward != 6) StartCountUp();
    rewardCompleted = true;
}

void DailyRewards::TakeSixthReward() {
    // Day 6 pays its 1000 coins like any other day.
    if (rewardCompleted) return;
    StartCountUp();
    rewardCompleted = true;
}

void DailyRewards::StartCountUp() {
    // The amounts are indexed directly by day number. The check keeps the index within 1 to 6,
    // which matters because LevelReward is 0 on a first launch.
    if (LevelReward < 1 || LevelReward > 6) return;
    StartRoutine("moneyCounter", moneyCounter(DailyRewardAmount[static_cast<size_t>(LevelReward)]));
}

void DailyRewards::HideAfterSixtDay() {
    PlayOn("DailyReward", "DailyRewardDeparting");
}

tr::Routine DailyRewards::moneyCounter(int kolicina) {
    int current = moneyText ? ToInt(moneyText->text) : 0;
    int target = current + kolicina;
    int step = kolicina / 10;
    while (step > 0 && current != target) {
        current += step;
        if (moneyText) moneyText->text = std::to_string(current);
        co_await tr::WaitForSeconds{0.07f};
    }
    StoreQuitTime();
    co_await tr::WaitForSeconds{0.2f};
    PlayOn("DailyReward", "DailyRewardDeparting");
    co_await tr::WaitForSeconds{kDepartureSeconds};
    // Gone: a back press now means the screen again (collected by the back key, the entry is off already).
    auto& stack = EscapeButtonManager::EscapeButonFunctionStack;
    if (!stack.empty() && stack.top() == kBackKeyEntry) stack.pop();
}

void DailyRewards::StoreQuitTime() {
    timeQuitString = tr::Clock::FormatIso(tr::Clock::Now());
    // Written in the form that ParseIso reads back in OnCreate. The mere presence of this key also
    // marks the player as not new.
    tr::PreferenceStore::Instance().SetString("VremeQuit", timeQuitString);
    SavePrefs();
}

void DailyRewards::OnApplicationPause(bool paused) {
    // Mobile systems can end a paused app without a quit event, so the visit is stored on the way
    // into the background.
    if (paused) StoreQuitTime();
}

void DailyRewards::OnApplicationQuit() {
    StoreQuitTime();
}

void DailyRewards::OnDestroyed() {
    // Leaving the home screen counts as being seen too: a player who quits from a room still has a
    // last visit to come back to.
    StoreQuitTime();
}

void DailyRewards::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<DailyRewardsFields>(*this, out);
    out["quitTime"] = quitTime ? tr::Clock::FormatIso(quitTime) : "";
}

DailyRewards::Statics DailyRewards::statics;
