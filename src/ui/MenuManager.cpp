/*
 * Opens and closes pop-ups and keeps the back key's stack in step with them: outside the room,
 * ShowPopUpMenu pushes an entry and ClosePopUpMenu pops one, so the calls must come in pairs. On
 * the first home screen of a run it also decides whether the rating prompt is due, at once or,
 * through OnUpdate, after the daily reward has gone. Other objects can reach it by the messages
 * registered in the constructor, while activeMenu and the once-per-run flag are static and outlive
 * each screen's manager.
 */
#include "ui/MenuManager.h"

#include <algorithm>

#include "engagement/DailyRewards.h"
#include "engagement/Rate.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "state/GlobalVariables.h"
#include "ui/EscapeButtonManager.h"
#include "ui/Menu.h"
#include "ui/UiSounds.h"

namespace {
// These paths are looked up from the manager's own object, so they must follow the names in the
// tree built under it.
const char* kMessagePopUp = "PopUps/PopUpMessage";
const char* kMessageTitle = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
const char* kMessageText = "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

bool InRoom() {
    return tr::Engine::Get().ActiveSceneName() == "Room";
}

// An argument of another type becomes "", which LoadScene and LoadSceneAsync refuse with a log
// line.
std::string ArgString(const tr::MessageArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return "";
}
}  // namespace

MenuManager::MenuManager() {
    OnMessage("ClosePopUpMenuEsc", [this](const tr::MessageArg& a) { ClosePopUpMenuEsc(ArgString(a)); });
    OnMessage("ShowMessage", [this](const tr::MessageArg& a) { ShowMessage(ArgString(a)); });
    OnMessage("LoadScene", [this](const tr::MessageArg& a) { LoadScene(ArgString(a)); });
    OnMessage("LoadSceneAsync", [this](const tr::MessageArg& a) { LoadSceneAsync(ArgString(a)); });
    OnMessage("PlayButtonClicked", [this](const tr::MessageArg&) { PlayButtonClicked(); });
}

void MenuManager::OnStart() {
    activeMenu = "";
    bool home = tr::Engine::Get().ActiveSceneName() == "Home";
    // Lookups see active objects only, so they come before the deactivation below.
    if (home) ratePopUp = gameObject->Find("PopUps/PopUpRate");
    for (tr::GameObject* go : disabledObjects)
        if (go) go->SetActive(false);
    if (home && !bStartInterstitalShown) {
        // One pop-up at a time: the day's reward first, the rate prompt (if due) once it has gone.
        if (dailyReward && dailyReward->ActiveInHierarchy()) {
            // Set already here, not only in RateCheck, so a later visit home does not start this
            // again even if the player leaves while the reward is up.
            bStartInterstitalShown = true;
            rateCheckAfterReward = true;
        } else {
            RateCheck();
        }
    }
}

void MenuManager::PopUpBuilt(tr::GameObject* popUp) {
    if (!m_closesBuiltPopUps || !popUp) return;
    // The screen's own pop-ups go before the manager's message pop-up, whichever was built first.
    tr::GameObject* message = gameObject->FindAny(kMessagePopUp);
    // Building A, the message pop-up and then B gives [A, message], then [A, B, message]. While
    // the message pop-up is not in the list, find returns the end and the new one is appended.
    auto at = popUp == message ? disabledObjects.end()
                               : std::find(disabledObjects.begin(), disabledObjects.end(), message);
    disabledObjects.insert(at, popUp);
}

void MenuManager::OnUpdate() {
    if (!rateCheckAfterReward || (dailyReward && dailyReward->ActiveInHierarchy())) return;
    // The reward takes its back-key entry with it as it goes; the prompt's goes on top after that.
    const auto& stack = EscapeButtonManager::EscapeButonFunctionStack;
    if (!stack.empty() && stack.top() == DailyRewards::kBackKeyEntry) return;
    // Cleared before the check, so that it runs once and not on every later frame.
    rateCheckAfterReward = false;
    RateCheck();
}

void MenuManager::RateCheck() {
    bStartInterstitalShown = true;
    auto& prefs = tr::PreferenceStore::Instance();
    Rate::alreadyRated = prefs.HasKey("alreadyRated") ? prefs.GetInt("alreadyRated") : 0;
    // Any stored value other than 0 ends the check before the start count is read.
    if (Rate::alreadyRated != 0) return;
    Rate::appStartedNumber = prefs.GetInt("appStartedNumber", 0);
    tr::Log::Info("appStartedNumber " + std::to_string(Rate::appStartedNumber));
    // A count of 5 does not ask yet, 6 does. The count is only read and reset here; going back to
    // 0 means it must climb past 5 again before the next prompt.
    if (Rate::appStartedNumber > 5) {
        Rate::appStartedNumber = 0;
        prefs.SetInt("appStartedNumber", 0);
        std::string err;
        if (!prefs.Save(&err)) tr::Log::Warning("Couldn't save preferences: " + err);
        ShowPopUpMenu(ratePopUp);
    }
}

void MenuManager::ShowPopUpMenu(tr::GameObject* menu) {
    if (!menu) {
        tr::Log::Error("ShowPopUpMenu: no pop-up given");
        return;
    }
    // Activated before OpenMenu, so the animation's trigger is set on an object that is already
    // on.
    menu->SetActive(true);
    if (auto* m = menu->GetComponent<Menu>()) m->OpenMenu();
    activeMenu = menu->name;
    uisound::PopUp(0.05f);
    // For a pop-up named "PopUpHelp" the entry is "ClosePopUpMenuEsc*PopUpHelp"; the back key
    // splits it at the "*" and sends the name back to ClosePopUpMenuEsc. In the room nothing is
    // pushed, and ClosePopUpMenu pops nothing there.
    if (!InRoom()) EscapeButtonManager::AddEscapeButonFunction("ClosePopUpMenuEsc", menu->name);
}

void MenuManager::ClosePopUpMenu(tr::GameObject* menu) {
    if (!menu) {
        tr::Log::Error("ClosePopUpMenu: no pop-up given");
        return;
    }
    // Only starts the closing animation; Menu::MenuClosed deactivates the object later.
    if (auto* m = menu->GetComponent<Menu>()) m->CloseMenu();
    if (activeMenu == menu->name) activeMenu = "";
    uisound::PopUp(0.4f);
    auto& stack = EscapeButtonManager::EscapeButonFunctionStack;
    // Pops whatever is on top without comparing names, so pop-ups must be closed in the reverse
    // order of opening to keep the right entries.
    if (!InRoom() && !stack.empty()) stack.pop();
}

void MenuManager::ClosePopUpMenuEsc(const std::string& menuName) {
    if (tr::GameObject* menu = tr::Engine::Get().FindByName(menuName)) ClosePopUpMenu(menu);
}

void MenuManager::ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText) {
    // The title goes first because the second call also opens the pop-up.
    ShowPopUpMessageTitleText(messageTitleText);
    ShowPopUpMessageCustomMessageText(messageText);
}

void MenuManager::ShowPopUpMessageTitleText(const std::string& messageTitleText) {
    // The labels sit inside the pop-up, which is closed (inactive) at this point.
    if (tr::GameObject* go = gameObject->FindAny(kMessageTitle))
        if (auto* t = go->GetComponent<tr::Text>()) t->text = messageTitleText;
}

void MenuManager::ShowPopUpMessageCustomMessageText(const std::string& messageText) {
    if (tr::GameObject* go = gameObject->FindAny(kMessageText))
        if (auto* t = go->GetComponent<tr::Text>()) t->text = messageText;
    // Runs even when the text label is not found; if the pop-up itself is missing, ShowPopUpMenu
    // logs an error and stops.
    ShowPopUpMenu(gameObject->FindAny(kMessagePopUp));
}

void MenuManager::ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText) {
    // Dialogs share the message pop-up, so a dialog overwrites the title and text of an earlier
    // message.
    ShowPopUpMessage(dialogTitleText, dialogMessageText);
}

void MenuManager::ShowPopUpDialogTitleText(const std::string& dialogTitleText) {
    ShowPopUpMessageTitleText(dialogTitleText);
}

void MenuManager::ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText) {
    ShowPopUpMessageCustomMessageText(dialogMessageText);
}

void MenuManager::ShowMessage(const std::string& message) {
    // Goes to the log only; ShowPopUpMessage is the call that puts text on the screen.
    tr::Log::Info(message);
}

void MenuManager::LoadScene(const std::string& levelName) {
    if (levelName.empty()) {
        tr::Log::Info("Can't load scene: Level name to set");
        return;
    }
    std::string err;
    if (!tr::Engine::Get().LoadScene(levelName, &err)) tr::Log::Info("Can't load scene: " + err);
}

void MenuManager::LoadSceneAsync(const std::string& levelName) {
    if (levelName.empty()) {
        tr::Log::Info("Can't load scene: Level name to set");
        return;
    }
    std::string err;
    if (!tr::Engine::Get().LoadSceneAsync(levelName, &err)) tr::Log::Info("Can't load scene: " + err);
}

void MenuManager::EnableObject(tr::GameObject* go) {
    if (go && !go->activeSelf) go->SetActive(true);
}

void MenuManager::DisableObject(tr::GameObject* go) {
    if (go && go->activeSelf) go->SetActive(false);
}

void MenuManager::PlayButtonClicked() {
    // The flag is only raised here, so later clicks change nothing.
    if (!GlobalVariables::firstTimeMainScene) GlobalVariables::firstTimeMainScene = true;
}

void MenuManager::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<MenuManagerFields>(*this, out);
}

// The class's static references point into this object, so assigning a fresh Statics to it resets
// what they show as well.
MenuManager::Statics MenuManager::statics;
