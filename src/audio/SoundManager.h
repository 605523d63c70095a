// The long-lived sound manager: eleven sources, played, stopped and muted only through its operations.
#pragma once

#include <cstdint>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"

class SoundManager : public tr::Component {
public:
    TR_COMPONENT(SoundManager);

    tr::AudioSource* buttonClick = nullptr;
    tr::AudioSource* menuMusic = nullptr;
    tr::AudioSource* gameplayMusic = nullptr;
    tr::AudioSource* toolClick = nullptr;
    tr::AudioSource* taskCompleted = nullptr;
    tr::AudioSource* error = nullptr;
    tr::AudioSource* timeCountdown = nullptr;
    tr::AudioSource* levelCleared = nullptr;
    tr::AudioSource* levelFailed = nullptr;
    tr::AudioSource* popup = nullptr;
    tr::AudioSource* starLit = nullptr;  // one star of a won room lights up

    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        int32_t musicOn = 1;
        int32_t soundOn = 1;
        tr::Ref<SoundManager> instance;
        TR_DUMP_FIELDS(Statics, musicOn, soundOn, instance)
    };
    static Statics statics;
    static inline int32_t& musicOn = statics.musicOn;
    static inline int32_t& soundOn = statics.soundOn;
    // The cached manager; found among the loaded objects the first time it is asked for.
    static SoundManager* Instance();

    void OnStart() override;
    void SetSound(bool bEnabled);
    void Play_ButtonClick();
    void Play_MenuMusic();
    void Stop_MenuMusic();
    void Play_GameplayMusic();
    void Stop_GameplayMusic();
    void Play_ToolClick();
    void Play_Error();
    void Play_TaskCompleted();
    void Play_TimeCountdown();
    void Stop_TimeCountdown();
    void Play_PopUp(float time);
    void Play_LevelCleared();
    void Play_LevelFailed();
    void Play_StarLit();
    void MuteAllSounds();
    void UnmuteAllSounds();
    // Mutes the effects while sound is off and the music while music is off, each on its own, and starts
    // the gameplay music when music is on.
    void ApplySwitches();
    tr::Routine PlayClip(tr::AudioSource* Clip, float time);
    tr::Routine FadeOut(tr::AudioSource* sound, float time);

    void DumpFields(nlohmann::json& out) const override;

private:
    static bool HasClip(const tr::AudioSource* s) { return s && !s->clip.empty(); }
    void SetMuteAll(bool mute);
    bool IsMusic(const tr::AudioSource* s) const { return s && (s == menuMusic || s == gameplayMusic); }
    static inline tr::Ref<SoundManager>& instance = statics.instance;
};
