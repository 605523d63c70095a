// The world the simulated ad networks live in: one frame counter, the deliveries waiting for their frame,
// the banner strip and the card of the ad on screen. Everything the networks report is delivered from
// Tick(), once a frame on the main thread. A new engine world (after Engine::Shutdown) starts it afresh.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ads/AdCard.h"
#include "platform/ads/AdTicker.h"
#include "platform/engine/Engine.h"

namespace tr {

class AdSimulator {
public:
    static AdSimulator& Get();

    // Makes sure the ticker object and the screen hooks of this engine world exist.
    void Ensure();
    // Forgets every network's state (between tests).
    void Reset();

    // Runs fn on the tick `frames` ticks from now (at least the next one).
    void Schedule(int frames, std::function<void()> fn);
    void Tick();
    long long Ticks() const { return m_tick; }
    size_t PendingCount() const { return m_tasks.size(); }

    // Puts a card on screen and pauses the game until it goes; false when another ad is on screen.
    bool ShowCard(AdCard::Kind kind, int skipFrames, AdCard::Hooks hooks,
                  std::function<void(AdCard::End)> onEnd);
    const AdCard* Card() const { return m_card.get(); }

    void SetBannerShown(bool shown, bool top) {
        m_bannerShown = shown;
        m_bannerTop = top;
    }
    bool BannerShown() const { return m_bannerShown; }
    bool BannerAtTop() const { return m_bannerTop; }
    // The banner strip's height on a screen of that height (60 px at 1080).
    static float BannerHeight(int screenH) { return 60.0f * static_cast<float>(screenH) / 1080.0f; }

    nlohmann::json DumpState() const;

private:
    struct Task {
        long long due;
        long long seq;
        std::function<void()> fn;
    };
    void ResetWorld();
    void DrawOverlay(IRenderer& r);
    void DrawBanner(IRenderer& r, int w, int h) const;
    bool OverlayInput(const InputEvent& ev);
    void EndCard(AdCard::End end);

    Ref<AdTicker> m_ticker;
    long long m_tick = 0;
    long long m_seq = 0;
    std::vector<Task> m_tasks;
    std::unique_ptr<AdCard> m_card;
    std::function<void(AdCard::End)> m_cardEnd;
    bool m_bannerShown = false;
    bool m_bannerTop = true;
    bool m_bannerPress = false;
};

}  // namespace tr
