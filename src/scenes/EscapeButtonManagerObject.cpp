// The back-key handler, made once with the other long-lived objects.
#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"
#include "ui/EscapeButtonManager.h"

tr::GameObject* BuildEscapeButtonManagerObject() {
    tr::GameObject* go = tr::Engine::Get().CreateObject("EscapeButtonManager");
    go->AddComponent<EscapeButtonManager>();
    // Marked now too: a scene may load before the component's first frame.
    tr::Engine::Get().DontDestroyOnLoad(go);
    return go;
}
