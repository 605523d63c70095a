#include "platform/ads/AdSimulator.h"

#include <algorithm>
#include <filesystem>

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdRecord.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/ads/VideoNetwork.h"
#include "platform/core/Strings.h"

namespace tr {

AdSimulator& AdSimulator::Get() {
    static AdSimulator s;
    return s;
}

void AdSimulator::ResetWorld() {
    // Waiting tasks are dropped without running and the card's end callback is cleared uncalled,
    // so nobody hears about an ad that is cut off here.
    m_tasks.clear();
    m_card.reset();
    m_cardEnd = nullptr;
    m_tick = 0;
    m_seq = 0;
    m_bannerShown = false;
    m_bannerTop = true;
    m_bannerPress = false;
    AdSdk::ResetState();
    RewardBasedVideoAd::ResetShared();
    VideoNetwork::ResetState();
}

void AdSimulator::Reset() {
    Engine& e = Engine::Get();
    if (AdTicker* t = m_ticker.Get()) {
        e.Destroy(t->gameObject);
        e.overlayDraw = nullptr;
        e.overlayInput = nullptr;
        // ResetWorld drops the card without going through EndCard, so the pause that ShowCard sent
        // has to be lifted here.
        if (m_card) e.SendApplicationPause(false);
    }
    // With the reference emptied, the next Ensure builds a new ticker and installs the hooks
    // again.
    m_ticker = {};
    ResetWorld();
}

void AdSimulator::Ensure() {
    if (m_ticker) return;
    // The engine world is new (or the networks were never used): nothing of an older world survives.
    ResetWorld();
    Engine& e = Engine::Get();
    GameObject* go = e.CreateObject("AdNetworks");
    m_ticker = go->AddComponent<AdTicker>();
    // Deliveries and cards advance only while the ticker gets its updates, so it has to outlive
    // scene changes.
    e.DontDestroyOnLoad(go);
    e.overlayDraw = [this](IRenderer& r) { DrawOverlay(r); };
    e.overlayInput = [this](const InputEvent& ev) { return OverlayInput(ev); };
}

void AdSimulator::Schedule(int frames, std::function<void()> fn) {
    // A delay below 1 becomes 1, so fn never runs inside this call: at tick 10, Schedule(0, fn) is
    // due at tick 11. The growing seq keeps tasks due on the same tick in the order they were
    // queued.
    m_tasks.push_back({m_tick + std::max(1, frames), ++m_seq, std::move(fn)});
}

void AdSimulator::Tick() {
    ++m_tick;
    for (;;) {
        auto due = m_tasks.end();
        for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it)
            if (it->due <= m_tick &&
                (due == m_tasks.end() || it->due < due->due || (it->due == due->due && it->seq < due->seq)))
                due = it;
        if (due == m_tasks.end()) break;
        auto fn = std::move(due->fn);
        m_tasks.erase(due);
        fn();
    }
    AdCard::End end;
    if (m_card && m_card->Tick(AdSettings::cardsCloseThemselves, &end)) EndCard(end);
}

bool AdSimulator::ShowCard(AdCard::Kind kind, int skipFrames, AdCard::Hooks hooks,
                           std::function<void(AdCard::End)> onEnd) {
    if (m_card) return false;
    Ensure();
    m_card = std::make_unique<AdCard>(kind, skipFrames, std::move(hooks));
    m_cardEnd = std::move(onEnd);
    // Sent once the card is in place, so a pause handler that asks for another ad gets false
    // instead of replacing this one.
    Engine::Get().SendApplicationPause(true);
    return true;
}

void AdSimulator::EndCard(AdCard::End end) {
    m_card.reset();
    // The card and its callback are cleared and the game is resumed before onEnd runs, so the
    // callback may put up another card without it being wiped here.
    auto onEnd = std::move(m_cardEnd);
    m_cardEnd = nullptr;
    Engine::Get().SendApplicationPause(false);
    if (onEnd) onEnd(end);
}

bool AdSimulator::OverlayInput(const InputEvent& ev) {
    Engine& e = Engine::Get();
    if (m_card) {
        // A press the game took before the card came up (a button that asks for an ad as it is pressed)
        // ends in the game: kept by the card, the pointer would stay held and the tap would be lost.
        if (ev.type == InputType::PointerUp && e.InputNow().pointerHeld) return false;
        return m_card->HandleInput(ev, e.ScreenWidth(), e.ScreenHeight());
    }
    if (!m_bannerShown) return false;
    // The banner keeps presses that start on it; everything else goes to the game.
    switch (ev.type) {
        case InputType::PointerDown: {
            // A second press while the game holds the pointer is the game's to ignore: taken here, its
            // release would never reach what the game is dragging.
            if (e.InputNow().pointerHeld) return false;
            if (m_bannerPress) return true;
            float h = BannerHeight(e.ScreenHeight());
            m_bannerPress = m_bannerTop ? ev.y < h : ev.y >= e.ScreenHeight() - h;
            return m_bannerPress;
        }
        case InputType::PointerMove:
            return m_bannerPress;
        case InputType::PointerUp: {
            bool mine = m_bannerPress;
            m_bannerPress = false;
            return mine;
        }
        default:
            return false;
    }
}

void AdSimulator::DrawBanner(IRenderer& r, int w, int h) const {
    float bh = BannerHeight(h), s = bh / 60.0f;
    float top = m_bannerTop ? 0 : h - bh;
    SpriteDraw strip;
    strip.texture = "@white";
    strip.centerX = w / 2.0f;
    strip.centerY = top + bh / 2;
    strip.width = static_cast<float>(w);
    strip.height = bh;
    strip.tint = {0.99f, 0.97f, 0.90f, 1};
    r.DrawSprite(strip);
    SpriteDraw edge = strip;
    edge.height = 3 * s;
    edge.centerY = m_bannerTop ? top + bh - edge.height / 2 : top + edge.height / 2;
    edge.tint = {0.75f, 0.68f, 0.52f, 1};
    r.DrawSprite(edge);
    // The badge and the copy span 1100 of the strip's units, narrowed to the screen's width when it is
    // narrower (a phone held upright), so the copy shrinks to fit rather than running off both ends.
    const float k = std::min(s, 0.96f * static_cast<float>(w) / 1100.0f);
    SpriteDraw badge = strip;
    // Wide enough for the word in every language ("Ad", "Anzeige", "Реклама").
    badge.width = 110 * k;
    badge.height = 34 * k;
    badge.centerX = w / 2.0f - 490 * k;
    badge.tint = {0.96f, 0.76f, 0.20f, 1};
    r.DrawSprite(badge);
    TextDraw t;
    t.text = Tr("ad.banner.badge");
    t.centerX = badge.centerX;
    t.centerY = badge.centerY;
    t.boxWidth = badge.width - 8 * k;
    t.boxHeight = badge.height;
    t.fontPx = 24 * k;
    t.bold = true;
    t.color = {0.25f, 0.2f, 0.1f, 1};
    r.DrawText(t);
    t.text = Tr("ad.banner.copy");
    t.centerX = w / 2.0f + 30 * k;
    t.boxWidth = 900 * k;
    t.boxHeight = bh;
    t.fontPx = 30 * k;
    t.bold = false;
    t.color = {0.25f, 0.22f, 0.18f, 1};
    r.DrawText(t);
}

void AdSimulator::DrawOverlay(IRenderer& r) {
    Engine& e = Engine::Get();
    int w = e.ScreenWidth(), h = e.ScreenHeight();
    if (m_bannerShown) DrawBanner(r, w, h);
    if (!m_card) return;
    namespace fs = std::filesystem;
    // The art files are looked up once per assets directory, not on every frame; the answers hold
    // until the directory changes.
    static std::string checkedDir;
    static bool art = false, closeIcon = false;
    if (checkedDir != e.AssetsDir()) {
        checkedDir = e.AssetsDir();
        // Given an error code, exists reports false on a failure instead of throwing in the middle
        // of a draw.
        std::error_code ec;
        art = fs::exists(fs::path(checkedDir) / "ui" / "adCard.svg", ec);
        closeIcon = fs::exists(fs::path(checkedDir) / "ui" / "iconClose.svg", ec);
    }
    m_card->Draw(r, w, h, art, closeIcon);
}

nlohmann::json AdSimulator::DumpState() const {
    nlohmann::json d;
    d["mode"] = AdBehaviour::ModeName(AdBehaviour::Mode());
    d["ticks"] = m_tick;
    d["pending"] = m_tasks.size();
    d["banner"] = m_bannerShown ? (m_bannerTop ? "Top" : "Bottom") : nlohmann::json(nullptr);
    if (m_card) {
        float close[4], learnMore[4];
        AdCard::ButtonBoxes(Engine::Get().ScreenWidth(), Engine::Get().ScreenHeight(), close, learnMore);
        d["card"] = {{"kind", m_card->GetKind() == AdCard::Kind::Video ? "Video" : "Interstitial"},
                     {"elapsed", m_card->Elapsed()},
                     {"length", m_card->Length()},
                     {"closable", m_card->Closable()},
                     {"finished", m_card->Finished()},
                     {"closeBox", close},
                     {"learnMoreBox", learnMore}};
    } else {
        d["card"] = nullptr;
    }
    d["sdkInitialized"] = AdSdk::IsInitialized();
    d["videoNetwork"] = {{"initialized", VideoNetwork::IsInitialized()},
                         {"initializeCount", VideoNetwork::InitializeCount()},
                         {"gameId", VideoNetwork::GameId()},
                         {"showing", VideoNetwork::IsShowing()}};
    return d;
}

}  // namespace tr
