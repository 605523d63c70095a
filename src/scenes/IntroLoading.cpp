/*
 * Prepares and loads the "Splash" scene, both when the component starts and when the
 * "LoadSpashScreen" message arrives; a failed load is logged and not retried here.
 */
#include "scenes/IntroLoading.h"

#include "platform/core/Log.h"
#include "platform/draw/Resources.h"
#include "platform/engine/Engine.h"

IntroLoading::IntroLoading() {
    OnMessage("LoadSpashScreen", [this](const tr::MessageArg&) { LoadSpashScreen(); });
}

void IntroLoading::OnStart() {
    LoadSpashScreen();
}

void IntroLoading::LoadSpashScreen() {
    tr::Resources::PrepareScene("Splash");
    std::string err;
    if (!tr::Engine::Get().LoadScene("Splash", &err)) tr::Log::Info("Can't load scene: " + err);
}
