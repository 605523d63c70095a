/*
 * Plays a pop-up's opening and closing animations and blocks the screen meanwhile. OpenMenu and
 * CloseMenu set a trigger and raise BlockAll; the MenuOpened and MenuClosed messages lower it
 * again. The two halves belong together: if the message never comes, this component leaves the
 * screen blocked.
 */
#include "ui/Menu.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

Menu::Menu() {
    OnMessage("MenuOpened", [this](const tr::MessageArg&) { MenuOpened(); });
    OnMessage("MenuClosed", [this](const tr::MessageArg&) { MenuClosed(); });
    OnMessage("ResetObject", [this](const tr::MessageArg&) { ResetObject(); });
    OnMessage("DisableObject", [this](const tr::MessageArg& a) {
        // A message whose argument is not a string is ignored.
        if (auto* s = std::get_if<std::string>(&a)) DisableObject(*s);
    });
}

void Menu::OnCreate() {
    _animtor = gameObject->GetComponent<tr::Animator>();
    if (auto* rt = gameObject->GetComponent<tr::RectTransform>()) {
        // Anchors on the parent's corners with zero offsets make the pop-up fill its parent.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->SetOffsets({0, 0}, {0, 0});
    }
}

void Menu::OnStart() {
    if (tr::GameObject* layer = tr::Engine::Get().Find("/Canvas/BlockAll"))
        BlockAll = layer->GetComponent<tr::CanvasGroup>();
}

void Menu::EnsureBlockAll() {
    if (BlockAll) return;
    if (tr::GameObject* layer = tr::Engine::Get().FindByName("BlockAll"))
        BlockAll = layer->GetComponent<tr::CanvasGroup>();
}

void Menu::SetBlocking(bool on) {
    if (BlockAll) BlockAll->blocksRaycasts = on;
}

void Menu::OpenMenu() {
    EnsureBlockAll();
    if (!_animtor) _animtor = gameObject->GetComponent<tr::Animator>();
    if (_animtor) {
        _animtor->SetTrigger("tOpen");
        // Clears a closing trigger left over from before, which could otherwise close the pop-up
        // as soon as it opens.
        _animtor->ResetTrigger("tClose");
    }
    SetBlocking(true);
}

void Menu::CloseMenu() {
    EnsureBlockAll();
    if (!_animtor) _animtor = gameObject->GetComponent<tr::Animator>();
    if (_animtor) {
        _animtor->SetTrigger("tClose");
        _animtor->ResetTrigger("tOpen");
    }
    SetBlocking(true);
}

void Menu::MenuOpened() {
    EnsureBlockAll();
    tr::Log::Info("Menu opened");
    SetBlocking(false);
}

void Menu::MenuClosed() {
    EnsureBlockAll();
    tr::Log::Info("Menu closed");
    SetBlocking(false);
    // The object is switched off only here, since doing it in CloseMenu would cut the animation
    // short.
    ResetObject();
}

void Menu::ResetObject() {
    gameObject->SetActive(false);
}

void Menu::DisableObject(const std::string& gameObjectName) {
    if (tr::GameObject* go = tr::Engine::Get().FindByName(gameObjectName)) go->SetActive(false);
}

void Menu::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<MenuFields>(*this, out);
}
