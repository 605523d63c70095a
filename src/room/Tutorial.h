// The first-play tutorial's shared state: whether it runs, which step it is in, and the anchors of the
// steps that items and tools check before they accept input while it runs.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Engine.h"

class CleaningTool;

class Tutorial : public tr::Component {
public:
    const char* TypeName() const override { return "Tutorial"; }
    static inline bool bTutorial = false;
    static inline int32_t TutorialPhase = 0;
    static Tutorial* Instance() { return s_instance.Get(); }

    tr::GameObject* animPointerObject = nullptr;  // the hand; its parent is the tutorial overlay
    tr::GameObject* F1Start = nullptr;
    tr::GameObject* F1End = nullptr;
    tr::GameObject* F2Start = nullptr;
    tr::GameObject* F3Start = nullptr;
    tr::GameObject* F3End = nullptr;
    tr::GameObject* F4Start = nullptr;
    CleaningTool* ct1 = nullptr;

    void OnStart() override { s_instance = this; }
    // Removes the tutorial overlay and switches the tutorial off for this room.
    void DestroyTut();
    void DumpFields(nlohmann::json& out) const override;

    static nlohmann::json DumpStatics();
    static void ResetStatics();

private:
    static inline tr::Ref<Tutorial> s_instance;
};
