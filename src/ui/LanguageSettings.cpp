/*
 * Keeps the player's language choice in the preferences and turns it into the language the game
 * speaks. An arrow click runs Step, which stores the neighbouring choice, switches the language
 * and refreshes the label. No copy of the choice is held in the component: each reader goes back
 * to the preferences through StoredChoice.
 */
#include "ui/LanguageSettings.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/Strings.h"
#include "platform/engine/Engine.h"
#include "ui/UiSounds.h"

namespace {
constexpr const char* kPref = "Language";
}

std::vector<std::string> LanguageSettings::Choices() {
    std::vector<std::string> choices{""};
    for (const std::string& code : tr::Strings::Languages()) choices.push_back(code);
    return choices;
}

std::string LanguageSettings::StoredChoice() {
    auto& prefs = tr::PreferenceStore::Instance();
    if (!prefs.HasKey(kPref)) return "";
    const std::string code = prefs.GetString(kPref);
    // A stored code the game lacks reads as automatic, so callers see either "" or a language the
    // game has.
    return tr::Strings::Has(code) ? code : "";
}

std::string LanguageSettings::StartLanguage() {
    auto& prefs = tr::PreferenceStore::Instance();
    if (prefs.HasKey(kPref) && !tr::Strings::Has(prefs.GetString(kPref)))
        // Kept as it is: a later version of the game may have that language.
        tr::Log::Warning("Language \"" + prefs.GetString(kPref) +
                         "\" is not one of the game's; using the device's");
    const std::string chosen = StoredChoice();
    if (!chosen.empty()) return chosen;
    tr::IBackend* b = tr::Engine::Get().Backend();
    // Without a backend the device's list is empty, and Match alone settles the result.
    return tr::Strings::Match(b ? b->PreferredLanguages() : std::vector<std::string>{},
                              tr::Strings::Languages());
}

void LanguageSettings::ApplyStartLanguage() {
    tr::SwitchLanguage(StartLanguage());
}

void LanguageSettings::OnStart() {
    ShowChoice();
}

void LanguageSettings::OnBecameActive() {
    ShowChoice();
}

void LanguageSettings::btnLanguageNextClick() {
    Step(1);
}

void LanguageSettings::btnLanguagePreviousClick() {
    Step(-1);
}

void LanguageSettings::Step(int by) {
    uisound::ButtonClick();
    const std::vector<std::string> choices = Choices();
    const auto at = std::find(choices.begin(), choices.end(), StoredChoice()) - choices.begin();
    const auto n = static_cast<std::ptrdiff_t>(choices.size());
    // Adding n keeps the index from going negative. With 4 choices, -1 from index 0 gives (-1 % 4
    // + 4) % 4 = 3, the last language; +1 from index 3 gives 0, automatic.
    const std::string next = choices[static_cast<size_t>(((at + by) % n + n) % n)];
    auto& prefs = tr::PreferenceStore::Instance();
    if (next.empty())
        prefs.DeleteKey(kPref);
    else
        prefs.SetString(kPref, next);
    std::string err;
    if (!prefs.Save(&err)) tr::Log::Warning("Couldn't save preferences: " + err);
    // Passes StartLanguage() and not next, since next may be "" and must first be resolved to a
    // real language.
    tr::SwitchLanguage(StartLanguage());
    ShowChoice();
}

void LanguageSettings::ShowChoice() {
    if (!txtLanguage) return;
    const std::string chosen = StoredChoice();
    if (chosen.empty()) {
        txtLanguage->SetKey("settings.languageAuto");
        return;
    }
    // Each language is named in its own words, so a player who cannot read the current one finds theirs.
    txtLanguage->SetKey("");
    txtLanguage->text = tr::Strings::Raw(chosen, "language.name");
}

void LanguageSettings::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<LanguageSettingsFields>(*this, out);
    // Added by hand because the choice lives in the preferences, not in a dumped field.
    out["choice"] = StoredChoice();
}
