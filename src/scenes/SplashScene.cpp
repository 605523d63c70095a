#include "scenes/SplashScene.h"

#include <cstdint>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/draw/Resources.h"
#include "platform/engine/Engine.h"

void SplashScene::OnStart() {
    sceneToLoad = "Home";
    if (tr::GameObject* bar = tr::Engine::Get().FindByName("ProgressBar"))
        progressBar = bar->GetComponent<tr::Image>();
    auto& prefs = tr::PreferenceStore::Instance();
    const int32_t stored = prefs.GetInt("appStartedNumber", 0);
    // A count already at the top of its range stays there rather than wrapping to a negative one.
    appStartedNumber = !prefs.HasKey("appStartedNumber")               ? 1
                       : stored == std::numeric_limits<int32_t>::max() ? stored
                                                                       : stored + 1;
    // Written now; the driver saves the store at the end of the frame.
    prefs.SetInt("appStartedNumber", appStartedNumber);
    // The next screen's pictures are rasterised while the bar fills.
    tr::Resources::PrepareScene(sceneToLoad);
    StartRoutine("LoadScene", LoadScene());
}

tr::Routine SplashScene::LoadScene() {
    while (true) {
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
    tr::DumpFieldsOf<SplashSceneFields>(*this, out);
}
