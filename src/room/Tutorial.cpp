#include "room/Tutorial.h"

#include "platform/GameObject.h"

void Tutorial::DestroyTut() {
    if (animPointerObject && animPointerObject->Parent())
        tr::Engine::Get().Destroy(animPointerObject->Parent());
    enabled = false;
}

void Tutorial::DumpFields(nlohmann::json& out) const {
    out["F2Start"] = tr::RefJson(F2Start);
    out["F3Start"] = tr::RefJson(F3Start);
}

nlohmann::json Tutorial::DumpStatics() {
    return {{"bTutorial", bTutorial}, {"TutorialPhase", TutorialPhase}, {"Instance", Instance() != nullptr}};
}

void Tutorial::ResetStatics() {
    bTutorial = false;
    TutorialPhase = 0;
    s_instance = tr::Ref<Tutorial>();
}
