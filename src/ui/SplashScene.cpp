/*
 * Counts the app's starts in the preference store, then fills a progress bar and opens the next
 * scene. OnStart picks the scene and starts the routine; the bar follows a timer, not real loading
 * work.
 */
#include "ui/SplashScene.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

void SplashScene::OnStart() {
    sceneToLoad = "Home";
    if (tr::GameObject* bar = tr::Engine::Get().FindByName("ProgressBar"))
        progressBar = bar->GetComponent<tr::Image>();
    auto& prefs = tr::PreferenceStore::Instance();
    appStartedNumber = prefs.HasKey("appStartedNumber") ? prefs.GetInt("appStartedNumber") + 1 : 1;
    // Written now, saved with the next save of the store.
    prefs.SetInt("appStartedNumber", appStartedNumber);
    StartRoutine("LoadScene", LoadScene());
}

tr::Routine SplashScene::LoadScene() {
    while (true) {
        // Tested after the wait, so the full bar shows for one step before the change. The steps
        // of 0.05 take about a second. If loading fails, the error is logged and the routine ends
        // without another try.
        if (myProgress >= 1) {
            std::string err;
            if (!tr::Engine::Get().LoadScene(sceneToLoad, &err)) tr::Log::Info("Can't load scene: " + err);
            co_return;
        }
        myProgress += 0.05f;
        if (progressBar) progressBar->fillAmount = myProgress;
        co_await tr::WaitForSeconds{0.05f};
    }
}

void SplashScene::DumpFields(nlohmann::json& out) const {
    out["appStartedNumber"] = appStartedNumber;
    out["progressBar"] = progressBar ? tr::RefJson(progressBar->gameObject) : nlohmann::json(nullptr);
    out["myProgress"] = myProgress;
    out["sceneToLoad"] = sceneToLoad;
}
