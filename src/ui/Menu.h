// The component on the root object of every pop-up: plays its opening and closing animation and
// keeps the whole screen blocked while one runs.
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"

// A pop-up's animator and blocker, in the dump.
struct MenuFields {
    tr::Animator* _animtor = nullptr;
    tr::CanvasGroup* BlockAll = nullptr;
    TR_DUMP_FIELDS(MenuFields, _animtor, BlockAll)
};

class Menu : public tr::Component, public MenuFields {
public:
    Menu();
    TR_COMPONENT(Menu);

    void OnCreate() override;
    void OnStart() override;

    void OpenMenu();
    void CloseMenu();
    // Called by the last frame of the opening and the closing animation.
    void MenuOpened();
    void MenuClosed();
    void ResetObject();
    void DisableObject(const std::string& gameObjectName);

    void DumpFields(nlohmann::json& out) const override;

private:
    // A pop-up opened in the frame it was switched on has not started yet: find the layer by name.
    void EnsureBlockAll();
    void SetBlocking(bool on);
};
