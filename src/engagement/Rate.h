// The rate-the-game prompt on the home screen: five stars and a decline button. Four or five stars open
// the store page; any answer, or declining, is final.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The rate pop-up's addresses and whether it was used, all in the dump.
struct RateFields {
    std::string rateURL;
    std::string rateUrlAndroid;
    std::string rateUrlIOS;
    bool rateClicked = false;
    TR_DUMP_FIELDS(RateFields, rateURL, rateUrlAndroid, rateUrlIOS, rateClicked)
};

class Rate : public tr::Component, public RateFields {
public:
    TR_COMPONENT(Rate);

    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        int32_t appStartedNumber = 0;
        int32_t alreadyRated = 0;
        TR_DUMP_FIELDS(Statics, appStartedNumber, alreadyRated)
    };
    static Statics statics;
    static inline int32_t& appStartedNumber = statics.appStartedNumber;
    static inline int32_t& alreadyRated = statics.alreadyRated;

    void OnStart() override;
    void RateClicked(int number);
    void NoThanks();
    void HideRateMenu(tr::GameObject* menu);
    void ShowRateMenu();
    tr::Routine ActivateStars(int number);

    void DumpFields(nlohmann::json& out) const override;

private:
    static void StoreAnswered();
    void LightStars(int number);
};
