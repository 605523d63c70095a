// The pop-up manager on each screen's "Canvas": opens and closes pop-ups, ties them to the back key,
// fills the message pop-up, loads scenes by name and, on the first home screen of a run, may ask for
// a rating.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The pop-ups it keeps, in the dump.
struct MenuManagerFields {
    // Deactivated in this order when the manager starts, after its lookups. On a menu screen every pop-up
    // built under it is here (see PopUpBuilt); the room's pop-ups wait closed as their builder leaves them.
    std::vector<tr::GameObject*> disabledObjects;
    tr::GameObject* ratePopUp = nullptr;
    // The home screen's daily reward: while it is up, the rate check waits for it to leave.
    tr::GameObject* dailyReward = nullptr;
    bool rateCheckAfterReward = false;
    TR_DUMP_FIELDS(MenuManagerFields, disabledObjects, ratePopUp, dailyReward, rateCheckAfterReward)
};

class MenuManager : public tr::Component, public MenuManagerFields {
public:
    MenuManager();
    TR_COMPONENT(MenuManager);

    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        std::string activeMenu;
        bool bStartInterstitalShown = false;
        TR_DUMP_FIELDS(Statics, activeMenu, bStartInterstitalShown)
    };
    static Statics statics;
    static inline std::string& activeMenu = statics.activeMenu;
    static inline bool& bStartInterstitalShown = statics.bStartInterstitalShown;

    void OnStart() override;
    void OnUpdate() override;

    void ShowPopUpMenu(tr::GameObject* menu);
    void ClosePopUpMenu(tr::GameObject* menu);
    void ClosePopUpMenuEsc(const std::string& menuName);
    void ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText);
    void ShowPopUpMessageTitleText(const std::string& messageTitleText);
    void ShowPopUpMessageCustomMessageText(const std::string& messageText);
    void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);
    void ShowPopUpDialogTitleText(const std::string& dialogTitleText);
    void ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText);
    void ShowMessage(const std::string& message);
    void LoadScene(const std::string& levelName);
    void LoadSceneAsync(const std::string& levelName);
    void EnableObject(tr::GameObject* gameObject);
    void DisableObject(tr::GameObject* gameObject);
    void PlayButtonClicked();

    // For the scene builders. A menu screen's manager closes every pop-up built under it when it starts
    // (BuildScreenCanvas asks for that), so each waits closed whatever its builder left it as: the screen's
    // own in the order they are built, then the manager's own message pop-up ("PopUps/PopUpMessage").
    void CloseBuiltPopUpsAtStart() { m_closesBuiltPopUps = true; }
    // BuildPopUp tells the manager above it of each pop-up it builds.
    void PopUpBuilt(tr::GameObject* popUp);

    void DumpFields(nlohmann::json& out) const override;

private:
    void RateCheck();

    // Wiring for the build only: what it does is in the dump as disabledObjects.
    bool m_closesBuiltPopUps = false;
};
