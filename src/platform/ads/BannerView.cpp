/*
 * Queues a load that shows the strip on success; the callback captures only the edge, so the view
 * may be gone by then.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdSdk.h"
#include "platform/ads/AdSimulator.h"

namespace tr {

void BannerView::LoadAd(const AdRequest& /*request*/) {
    bool top = m_position == AdPosition::Top;
    AdSdk::ScheduleLoad([top](bool ok, const std::string&) {
        if (ok) AdSimulator::Get().SetBannerShown(true, top);
    });
}

}  // namespace tr
