// The settings pop-up's language choice: "Automatic" (the device's language) or one of the game's
// languages, stepped through with the arrows beside it. The choice is stored as "Language" (absent:
// automatic) and the open screen changes language at once.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

// The choice's wiring, all in the dump.
struct LanguageSettingsFields {
    tr::Text* txtLanguage = nullptr;  // the label showing the choice
    TR_DUMP_FIELDS(LanguageSettingsFields, txtLanguage)
};

class LanguageSettings : public tr::Component, public LanguageSettingsFields {
public:
    TR_COMPONENT(LanguageSettings);

    void OnStart() override;
    void OnBecameActive() override;
    void btnLanguageNextClick();
    void btnLanguagePreviousClick();

    // The language a run starts in: the stored choice, else the first of the device's the game has.
    static std::string StartLanguage();
    // At start-up: the game speaks StartLanguage().
    static void ApplyStartLanguage();
    // "" (automatic), then every language the game has.
    static std::vector<std::string> Choices();
    // The stored choice; "" when automatic (or what is stored is no language of the game's).
    static std::string StoredChoice();

    void DumpFields(nlohmann::json& out) const override;

private:
    void Step(int by);
    void ShowChoice();
};
