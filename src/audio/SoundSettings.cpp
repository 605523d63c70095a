/*
 * Shows and flips the two switches held in SoundManager's statics. Each flip changes the static
 * first, because the mark, the stored value and the muting are all derived from it.
 */
#include "audio/SoundSettings.h"

#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

void SoundSettings::OnStart() {
    InitialiseSoundSettings();
}

void SoundSettings::OnBecameActive() {
    InitialiseSoundSettings();
}

void SoundSettings::InitialiseSoundSettings() {
    auto& prefs = tr::PreferenceStore::Instance();
    // Without a stored "SoundOn" the statics keep their current values, which are on at program
    // start.
    if (prefs.HasKey("SoundOn")) {
        // Music that was never switched is on: only the player turns it off.
        SoundManager::musicOn = prefs.GetInt("MusicOn", 1);
        SoundManager::soundOn = prefs.GetInt("SoundOn", 0);
    }
    ShowOff("SoundOnOff", SoundManager::soundOn == 0);
    ShowOff("MusicOnOff", SoundManager::musicOn == 0);
}

void SoundSettings::ShowOff(const char* name, bool off) {
    if (tr::GameObject* go = tr::Engine::Get().FindByName(name))
        if (auto* im = go->GetComponent<tr::Image>()) im->enabled = off;
}

void SoundSettings::SoundOnOff() {
    SoundManager::soundOn = SoundManager::soundOn == 1 ? 0 : 1;
    ShowOff("SoundOnOff", SoundManager::soundOn == 0);
    StoreAndApply();
}

void SoundSettings::MusicOnOff() {
    SoundManager::musicOn = SoundManager::musicOn == 1 ? 0 : 1;
    ShowOff("MusicOnOff", SoundManager::musicOn == 0);
    StoreAndApply();
}

void SoundSettings::StoreAndApply() {
    auto& prefs = tr::PreferenceStore::Instance();
    // Writing both keys, whichever switch changed, makes SoundManager::OnStart restore them
    // separately at the next start.
    prefs.SetInt("SoundOn", SoundManager::soundOn);
    prefs.SetInt("MusicOn", SoundManager::musicOn);
    std::string err;
    // A failed save only costs the stored setting; the change below still applies to this run.
    if (!prefs.Save(&err)) tr::Log::Warning("Couldn't save preferences: " + err);
    if (SoundManager* sm = SoundManager::Instance()) sm->ApplySwitches();
}
