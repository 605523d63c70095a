/*
 * Keeps its object alive across scene loads and sets the shared values on creation.
 */
#include "state/GlobalVariables.h"

#include "platform/engine/Engine.h"

void GlobalVariables::OnCreate() {
    firstTimeMainScene = false;
    tr::Engine::Get().DontDestroyOnLoad(gameObject);
    applicationID = kStoreIdentifier;
}

GlobalVariables::Statics GlobalVariables::statics;
