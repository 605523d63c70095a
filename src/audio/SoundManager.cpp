/*
 * Turns two switches, kept as 0 or 1 and stored under "SoundOn" and "MusicOn", into what is heard.
 * Most play methods test for a clip and their own switch when called, while a later change works
 * by muting the child sources. Muted music therefore runs on silently and is heard again once
 * unmuted.
 */
#include "audio/SoundManager.h"

#include <algorithm>

#include "platform/core/PreferenceStore.h"
#include "platform/scene/GameObject.h"

using tr::PreferenceStore;

// The cached reference reads as null once its manager is destroyed, and the search then runs
// again. Callers must expect null when none is loaded.
SoundManager* SoundManager::Instance() {
    if (SoundManager* sm = instance.Get()) return sm;
    instance = tr::Engine::Get().FindObjectOfType<SoundManager>();
    return instance.Get();
}

void SoundManager::OnStart() {
    tr::Engine::Get().DontDestroyOnLoad(gameObject);
    PreferenceStore& ps = PreferenceStore::Instance();
    // The stored keys choose the case. SoundOn 1 with MusicOn 0 leaves the effects audible and the
    // music muted; SoundOn alone mutes or unmutes every source.
    if (ps.HasKey("SoundOn") && ps.HasKey("MusicOn")) {
        // The settings' two switches were used: each keeps muting only what it names.
        soundOn = ps.GetInt("SoundOn", 1);
        musicOn = ps.GetInt("MusicOn", 1);
        SetMuteAll(false);
        ApplySwitches();
    } else if (ps.HasKey("SoundOn")) {
        soundOn = ps.GetInt("SoundOn", 1);
        if (soundOn == 0)
            MuteAllSounds();
        else
            UnmuteAllSounds();
    } else {
        // A new game: sound starts on.
        SetSound(true);
    }
    // Needs musicOn restored first. If ApplySwitches has already started the music, the IsPlaying
    // test makes this call do nothing.
    Play_GameplayMusic();
    if (auto* b = tr::Engine::Get().Backend()) b->SetScreenSaverEnabled(false);
}

void SoundManager::SetSound(bool bEnabled) {
    PreferenceStore& ps = PreferenceStore::Instance();
    // The one-tap sound button switches everything, so the music switch follows it: a restart then keeps
    // what the player heard.
    if (bEnabled) {
        ps.SetInt("SoundOn", 1);
        ps.SetInt("MusicOn", 1);
        UnmuteAllSounds();
    } else {
        ps.SetInt("SoundOn", 0);
        ps.SetInt("MusicOn", 0);
        MuteAllSounds();
    }
    soundOn = ps.GetInt("SoundOn", 1);
    musicOn = ps.GetInt("MusicOn", 1);
    // Must follow the update of musicOn: with the old 0 it would return without starting anything.
    if (bEnabled) Play_GameplayMusic();
}

void SoundManager::Play_ButtonClick() {
    if (HasClip(buttonClick) && soundOn == 1) buttonClick->Play();
}
void SoundManager::Play_MenuMusic() {
    if (HasClip(menuMusic) && musicOn == 1) menuMusic->Play();
}
void SoundManager::Stop_MenuMusic() {
    if (HasClip(menuMusic) && musicOn == 1) menuMusic->Stop();
}
void SoundManager::Play_GameplayMusic() {
    if (HasClip(gameplayMusic) && musicOn == 1 && !gameplayMusic->IsPlaying()) gameplayMusic->Play();
}
void SoundManager::Stop_GameplayMusic() {
    if (HasClip(gameplayMusic) && musicOn == 1) StartRoutine("FadeOut", FadeOut(gameplayMusic, 0.005f));
}
void SoundManager::Play_ToolClick() {
    // A tool click still sounding is not restarted.
    if (HasClip(toolClick) && !toolClick->IsPlaying() && soundOn == 1) toolClick->Play();
}
void SoundManager::Play_Error() {
    if (HasClip(error) && soundOn == 1) error->Play();
}
void SoundManager::Play_TaskCompleted() {
    if (HasClip(taskCompleted) && soundOn == 1) taskCompleted->Play();
}
void SoundManager::Play_TimeCountdown() {
    if (HasClip(timeCountdown) && soundOn == 1) timeCountdown->Play();
}
// Ignores the switch, so a countdown started before sound went off can still be stopped.
void SoundManager::Stop_TimeCountdown() {
    if (timeCountdown) timeCountdown->Stop();
}
// The time is a delay in seconds. The switch is tested now, not when the delay ends, but a source
// muted meanwhile stays silent.
void SoundManager::Play_PopUp(float time) {
    if (HasClip(popup) && soundOn == 1) StartRoutine("PlayClip", PlayClip(popup, time));
}

void SoundManager::Play_LevelCleared() {
    if (HasClip(levelCleared) && soundOn == 1) levelCleared->Play();
}
void SoundManager::Play_LevelFailed() {
    if (HasClip(levelFailed) && soundOn == 1) levelFailed->Play();
}
void SoundManager::Play_StarLit() {
    if (HasClip(starLit) && soundOn == 1) starLit->Play();
}

void SoundManager::SetMuteAll(bool mute) {
    for (auto& child : gameObject->Children())
        if (auto* src = child->GetComponent<tr::AudioSource>()) src->SetMute(mute);
}
void SoundManager::ApplySwitches() {
    for (auto& child : gameObject->Children())
        if (auto* src = child->GetComponent<tr::AudioSource>())
            src->SetMute(IsMusic(src) ? musicOn != 1 : soundOn != 1);
    Play_GameplayMusic();
}

void SoundManager::MuteAllSounds() {
    SetMuteAll(true);
}
void SoundManager::UnmuteAllSounds() {
    SetMuteAll(false);
}

tr::Routine SoundManager::PlayClip(tr::AudioSource* Clip, float time) {
    co_await tr::WaitForSeconds{time};
    Clip->Play();
}

// Here time is the volume lost per frame, not a duration: from volume 1, steps of 0.005 take about
// 200 frames.
tr::Routine SoundManager::FadeOut(tr::AudioSource* sound, float time) {
    float start = sound->Volume();
    while (true) {
        // The exact comparison works because the max below clamps the last step to 0.
        if (sound->Volume() == 0) {
            sound->Stop();
            // Restores the volume after stopping, or the next play would be silent.
            sound->SetVolume(start);
            co_return;
        }
        sound->SetVolume(std::max(0.0f, sound->Volume() - time));
        co_await tr::WaitForNextFrame{};
    }
}

void SoundManager::DumpFields(nlohmann::json& out) const {
    const tr::AudioSource* all[] = {buttonClick,   menuMusic, gameplayMusic, toolClick,
                                    taskCompleted, error,     timeCountdown, levelCleared,
                                    levelFailed,   popup,     starLit};
    nlohmann::json muted = nlohmann::json::object();
    // Keyed by object name, with unassigned sources left out.
    for (auto* s : all)
        if (s) muted[s->gameObject->name] = s->Mute();
    out["muted"] = muted;
}

// The header's musicOn, soundOn and instance refer into this object, so assigning a fresh Statics
// resets all three.
SoundManager::Statics SoundManager::statics;
