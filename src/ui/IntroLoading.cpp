/*
 * Loads the "Splash" scene when it starts, and again on a "LoadSpashScreen" message; a failed load
 * is only logged.
 */
#include "ui/IntroLoading.h"

#include "platform/Engine.h"
#include "platform/Log.h"

IntroLoading::IntroLoading() {
    OnMessage("LoadSpashScreen", [this](const tr::MessageArg&) { LoadSpashScreen(); });
}

void IntroLoading::OnStart() {
    LoadSpashScreen();
}

void IntroLoading::LoadSpashScreen() {
    std::string err;
    if (!tr::Engine::Get().LoadScene("Splash", &err)) tr::Log::Info("Can't load scene: " + err);
}
