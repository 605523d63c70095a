#include "state/GlobalVariables.h"

#include "platform/core/Engine.h"

void GlobalVariables::OnCreate() {
    firstTimeMainScene = false;
    tr::Engine::Get().DontDestroyOnLoad(gameObject);
    applicationID = kStoreIdentifier;
}

nlohmann::json GlobalVariables::DumpStatics() {
    return {{"applicationID", applicationID}, {"firstTimeMainScene", firstTimeMainScene}};
}

void GlobalVariables::ResetStatics() {
    applicationID.clear();
    firstTimeMainScene = false;
}
