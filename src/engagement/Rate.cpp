/*
 * Takes the player's answer to the rating pop-up, saves it and closes the pop-up through the
 * canvas's MenuManager. A star click goes through RateClicked to the ActivateStars routine, which
 * lights the stars before closing; declining closes at once. Both paths set the shared
 * alreadyRated and the stored preference.
 */
#include "engagement/Rate.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UrlOpener.h"
#include "platform/ui/Image.h"
#include "ui/MenuManager.h"

namespace {
// LightStars adds the number twice: star 2 is ".../StarBG2/Star2".
const char* kStarsPath = "PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG";
}

void Rate::OnStart() {
    // Copied once, so rateUrlAndroid must be set before the start.
    rateURL = rateUrlAndroid;
}

void Rate::StoreAnswered() {
    alreadyRated = 1;
    auto& prefs = tr::PreferenceStore::Instance();
    prefs.SetInt("alreadyRated", 1);
    std::string err;
    // A failed save is only logged; alreadyRated stays 1 for this run.
    if (!prefs.Save(&err)) tr::Log::Warning("Couldn't save preferences: " + err);
}

void Rate::RateClicked(int number) {
    // The first click wins: a second one during the half-second wait would start the routine
    // again.
    if (rateClicked) return;
    StoreAnswered();
    rateClicked = true;
    StartRoutine("ActivateStars", ActivateStars(number));
}

void Rate::NoThanks() {
    StoreAnswered();
    HideRateMenu(gameObject);
}

void Rate::HideRateMenu(tr::GameObject* menu) {
    tr::GameObject* canvas = tr::Engine::Get().Find("Canvas");
    if (auto* manager = canvas ? canvas->GetComponent<MenuManager>() : nullptr) manager->ClosePopUpMenu(menu);
}

void Rate::ShowRateMenu() {
    if (auto* anim = gameObject->GetComponent<tr::Animator>()) anim->Play("Open");
}

void Rate::LightStars(int number) {
    for (int n = 1; n <= number; ++n) {
        std::string num = std::to_string(n);
        if (tr::GameObject* star = tr::Engine::Get().Find(kStarsPath + num + "/Star" + num))
            if (auto* im = star->GetComponent<tr::Image>()) im->enabled = true;
    }
}

// With 4, stars 1 to 4 light, the store page opens, and the pop-up closes half a second later.
tr::Routine Rate::ActivateStars(int number) {
    tr::GameObject* popUp = gameObject;
    if (number >= 1 && number <= 3) {
        LightStars(number);
        co_await tr::WaitForSeconds{0.5f};
        HideRateMenu(popUp);
        co_await tr::WaitForNextFrame{};
    } else if (number == 4 || number == 5) {
        LightStars(number);
        tr::UrlOpener::Open(rateURL);
        co_await tr::WaitForSeconds{0.5f};
        HideRateMenu(popUp);
        co_await tr::WaitForSeconds{0.5f};
        co_await tr::WaitForNextFrame{};
    } else {
        co_await tr::WaitForNextFrame{};
    }
    StoreAnswered();
}

void Rate::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<RateFields>(*this, out);
}

Rate::Statics Rate::statics;
