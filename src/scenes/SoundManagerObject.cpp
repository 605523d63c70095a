/*
 * Builds the object that carries the SoundManager, with one child audio source per sound, and
 * hands each source to the manager's matching field. The two music sources loop at reduced volume;
 * the effects play once at full volume. The finished object is kept across scene loads.
 */
#include "audio/SoundManager.h"
#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"

tr::GameObject* BuildSoundManagerObject() {
    tr::Engine& e = tr::Engine::Get();
    tr::GameObject* go = e.CreateObject("SoundManager");
    auto* sm = go->AddComponent<SoundManager>();
    // One child per source, named after the manager's field, so the dump names what was played.
    auto source = [&](const char* name, bool loop, float volume) {
        tr::GameObject* child = e.CreateObject(name, go);
        auto* src = child->AddComponent<tr::AudioSource>();
        // The same string names the child and its clip, so changing a name here also asks for a
        // different clip.
        src->clip = name;
        src->loop = loop;
        src->SetVolume(volume);
        return src;
    };
    sm->buttonClick = source("buttonClick", false, 1);
    sm->menuMusic = source("menuMusic", true, 0.6f);
    sm->gameplayMusic = source("gameplayMusic", true, 0.5f);
    sm->toolClick = source("toolClick", false, 1);
    sm->taskCompleted = source("taskCompleted", false, 1);
    sm->error = source("error", false, 1);
    sm->timeCountdown = source("timeCountdown", false, 1);
    sm->levelCleared = source("levelCleared", false, 1);
    sm->levelFailed = source("levelFailed", false, 1);
    sm->popup = source("popup", false, 1);
    sm->starLit = source("starLit", false, 1);
    e.DontDestroyOnLoad(go);
    return go;
}
