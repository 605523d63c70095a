/*
 * Moves a HUD element down by however much the banner outgrows the space laid out for it. OnStart
 * remembers the original position and each update offsets from that, so the shift never adds up
 * and follows a change of screen size.
 */
#include "ui/BannerInset.h"

#include <algorithm>

#include "platform/ads/AdSimulator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kLaidOutBanner = 60;  // the banner's reference height on a 16:9 screen
}

float BannerInset::ExtraInset() {
    const tr::Engine& e = tr::Engine::Get();
    const float ppu = e.PixelsPerUnit();
    if (ppu <= 0) return 0;
    // Dividing by pixels per unit gives canvas units, and the factor turns those into reference
    // pixels. A result of 75 leaves 15 extra, so an element at y -40 goes to -55.
    const float bannerRef =
        tr::AdSimulator::BannerHeight(e.ScreenHeight()) * tr::Canvas::kReferencePixelsPerUnit / ppu;
    // Less than half a reference pixel is rounding, not a banner in the way.
    const float extra = bannerRef - kLaidOutBanner;
    return extra < 0.5f ? 0.0f : extra;
}

void BannerInset::OnStart() {
    if (auto* rt = gameObject->GetComponent<tr::RectTransform>()) m_laidOut = rt->AnchoredPosition();
    m_started = true;
    OnUpdate();
}

void BannerInset::OnUpdate() {
    auto* rt = gameObject->GetComponent<tr::RectTransform>();
    // Before OnStart there is no remembered position to offset from.
    if (!rt || !m_started) return;
    inset = ExtraInset();
    rt->SetAnchoredPosition({m_laidOut.x, m_laidOut.y - inset});
}

void BannerInset::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<BannerInsetFields>(*this, out);
}
