// Keeps a top HUD element clear of the ad banner strip on every screen shape. The layout leaves the 60
// reference pixels the banner takes on a 16:9 screen; on a narrower screen the canvas is scaled down while
// the banner keeps its share of the screen's height, so the element moves down by the difference.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"

// How far the element sits below its place, in the dump.
struct BannerInsetFields {
    float inset = 0;
    TR_DUMP_FIELDS(BannerInsetFields, inset)
};

class BannerInset : public tr::Component, public BannerInsetFields {
public:
    TR_COMPONENT(BannerInset);
    void OnStart() override;
    void OnUpdate() override;
    void DumpFields(nlohmann::json& out) const override;

    // How far below its laid-out place the element sits now (reference pixels).

    // The banner's height beyond what a 16:9 layout leaves for it, in reference pixels of this screen.
    static float ExtraInset();

private:
    tr::Vec2 m_laidOut;
    bool m_started = false;
};
