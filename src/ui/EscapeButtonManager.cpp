#include "ui/EscapeButtonManager.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Message.h"

namespace {
tr::GameObject* MainCameraObject() {
    return tr::Engine::Get().FindWithTag("MainCamera");
}
}  // namespace

void EscapeButtonManager::AddEscapeButonFunction(const std::string& functionName,
                                                 const std::string& functionParam) {
    EscapeButonFunctionStack.push(functionParam.empty() ? functionName : functionName + "*" + functionParam);
}

void EscapeButtonManager::OnStart() {
    tr::Engine::Get().DontDestroyOnLoad(gameObject);
}

void EscapeButtonManager::OnSceneLoaded(const std::string& scene) {
    EscapeButonFunctionStack = {};
    bDisableEsc = false;
    // A lock routine from the last screen must not unlock the new one early or late.
    StopRoutine("DisableEsc");
    if (scene == "Home")
        AddEscapeButonFunction("ExitGame", "");
    else if (scene == "Map")
        AddEscapeButonFunction("btnBackClick", "");
    else if (scene == "Room")
        AddEscapeButonFunction("btnPauseClick", "");
}

void EscapeButtonManager::OnUpdate() {
    if (bDisableEsc) return;
    if (!tr::Engine::Get().InputNow().backPressed) return;
    auto& stack = EscapeButonFunctionStack;
    // An empty stack neither delivers nor locks the key.
    if (!stack.empty()) Dispatch();
    // One lock timer at a time, so the 2 seconds always count from the newest press.
    StopRoutine("DisableEsc");
    StartRoutine("DisableEsc", DisableEsc());
}

void EscapeButtonManager::Dispatch() {
    auto& stack = EscapeButonFunctionStack;
    tr::Log::Info(std::to_string(stack.size()) + "    " + stack.top());
    bDisableEsc = true;
    const std::string top = stack.top();
    auto sep = top.find('*');
    if (sep != std::string::npos) {
        std::string name = top.substr(0, sep), param = top.substr(sep + 1);
        tr::Log::Info(name);
        if (name == "ClosePopUpMenuEsc") {
            // Stays on the stack: the menu manager's close takes it off.
            tr::SendMessage(tr::Engine::Get().Find("Canvas"), name, param);
        } else {
            tr::SendMessage(MainCameraObject(), name, param);
            if (!stack.empty()) stack.pop();
        }
    } else if (stack.size() == 1 && top == "btnPauseClick") {
        tr::SendMessage(MainCameraObject(), top);
    } else {
        stack.pop();
        tr::SendMessage(MainCameraObject(), top);
    }
}

tr::Routine EscapeButtonManager::DisableEsc() {
    co_await tr::WaitForSeconds{2.0f};
    bDisableEsc = false;
}

void EscapeButtonManager::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<EscapeButtonManagerFields>(*this, out);
}

EscapeButtonManager::Statics EscapeButtonManager::statics;
