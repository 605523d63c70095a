#include "ui/WonStars.h"

#include "audio/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "ui/PopUpBuilder.h"

namespace {
// The first star waits for the panel to have grown; then one every so often.
constexpr float kFirstStarDelay = kPopUpAnimSeconds + 0.15f;
constexpr float kBetweenStars = 0.35f;
constexpr float kPopSeconds = 0.15f;
constexpr float kPopScale = 1.35f;
}  // namespace

void WonStars::OnBecameActive() {
    ShowDark();
    StopRoutine("LightStars");
    StartRoutine("LightStars", LightStars());
}

void WonStars::ShowDark() {
    lit = 0;
    if (starsHolder) starsHolder->SetActive(earned > 0);
    if (doneMark) doneMark->SetActive(earned == 0);
    for (tr::Image* s : stars)
        if (s) {
            s->sprite = StarOff;
            s->gameObject->localScale = {1, 1, 1};
        }
}

tr::Routine WonStars::LightStars() {
    if (earned <= 0) co_return;
    co_await tr::WaitForSeconds{kFirstStarDelay};
    for (tr::Image* s : stars) {
        if (lit >= earned) break;
        ++lit;
        if (auto* sm = SoundManager::Instance()) sm->Play_StarLit();
        if (!s) continue;
        s->sprite = StarOn;
        // A lit star lands with a small bounce: large at once, back to its size within a moment.
        for (float t = 0; t < kPopSeconds; t += tr::Engine::Get().Time().deltaTime) {
            const float k = kPopScale + (1 - kPopScale) * (t / kPopSeconds);
            s->gameObject->localScale = {k, k, 1};
            co_await tr::WaitForNextFrame{};
        }
        s->gameObject->localScale = {1, 1, 1};
        co_await tr::WaitForSeconds{kBetweenStars - kPopSeconds};
    }
}

void WonStars::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<WonStarsFields>(*this, out);
}
