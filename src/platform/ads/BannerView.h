// A banner of the ad SDK: a thin strip across the screen's top (or bottom). Once loaded it stays up for
// the rest of the run, whether or not the view object is kept.
#pragma once

#include <string>

#include "platform/ads/AdRequest.h"

namespace tr {

enum class AdSize { Banner, SmartBanner };  // a smart banner spans the full screen width
enum class AdPosition { Top, Bottom };

class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position)
        : m_adUnitId(std::move(adUnitId)), m_size(size), m_position(position) {}
    void LoadAd(const AdRequest& request);
    const std::string& AdUnitId() const { return m_adUnitId; }
    AdSize Size() const { return m_size; }
    AdPosition Position() const { return m_position; }

private:
    std::string m_adUnitId;
    AdSize m_size;
    AdPosition m_position;
};

}  // namespace tr
