// The daily reward on the home screen: a six-day calendar. Coming back on the next calendar day moves
// on one day, a missed day starts again at day 1, and after day 6 the calendar starts over.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

// The daily reward's dates, in the dump (the quit time reads as a date).
struct DailyRewardsFields {
    bool rewardCompleted = false;
    tr::Text* moneyText = nullptr;
    std::string lastPlayDate;
    std::string timeQuitString;
    std::string enterDay, enterMonth, enterYear;
    std::string quitDay, quitMonth, quitYear;
    TR_DUMP_FIELDS(DailyRewardsFields, rewardCompleted, moneyText, lastPlayDate, timeQuitString, enterDay,
                   enterMonth, enterYear, quitDay, quitMonth, quitYear)
};

class DailyRewards : public tr::Component, public DailyRewardsFields {
public:
    DailyRewards();
    TR_COMPONENT(DailyRewards);

    // The back key's entry while the reward is up: it collects, as the "Collect" button does.
    static constexpr const char* kBackKeyEntry = "CollectDailyReward";
    // How long the pop-up takes to leave once the coins are counted.
    static constexpr float kDepartureSeconds = 0.3f;

    static inline const std::array<int32_t, 7> DailyRewardAmount = {0, 100, 200, 300, 400, 500, 1000};
    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        int32_t LevelReward = 0;
        TR_DUMP_FIELDS(Statics, LevelReward)
    };
    static Statics statics;
    static inline int32_t& LevelReward = statics.LevelReward;

    int64_t quitTime = 0;  // local seconds

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroyed() override;

    void Collect();
    void TakeReward();
    void TakeSixthReward();
    void HideAfterSixtDay();
    void SetActiveDay(int dayNumber);
    void ShowDailyReward(int currentDayReward);
    tr::Routine moneyCounter(int kolicina);

    void DumpFields(nlohmann::json& out) const override;

private:
    enum class Visit { SameDay, NextDay, Gap };
    Visit Classify() const;
    void StoreQuitTime();
    void StartCountUp();
};
