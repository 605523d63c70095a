/*
 * Turns the run's mode string into an AdMode and a load delay. Mode() reads AdSettings::mode
 * afresh on every call through ParseMode, so a changed setting applies from the next query, and
 * LoadFrames() builds on it. Unknown names fall back to Fill, with the last one logged kept in a
 * static string.
 */
#include "platform/ads/AdBehaviour.h"

#include "platform/ads/AdRecord.h"
#include "platform/core/Log.h"

namespace tr {

bool AdBehaviour::ParseMode(const std::string& name, AdMode* out) {
    static const std::pair<const char*, AdMode> kModes[] = {{"fill", AdMode::Fill}, {"none", AdMode::None},
                                                            {"slow", AdMode::Slow}, {"skip", AdMode::Skip},
                                                            {"fail", AdMode::Fail}, {"off", AdMode::Off}};
    // The match is exact, case included, and *out stays untouched when nothing matches.
    for (auto& [n, m] : kModes)
        if (name == n) {
            *out = m;
            return true;
        }
    return false;
}

const char* AdBehaviour::ModeName(AdMode m) {
    switch (m) {
        case AdMode::Fill:
            return "fill";
        case AdMode::None:
            return "none";
        case AdMode::Slow:
            return "slow";
        case AdMode::Skip:
            return "skip";
        case AdMode::Fail:
            return "fail";
        case AdMode::Off:
            return "off";
    }
    return "fill";
}

namespace {
std::string& Warned() {
    static std::string warned;
    return warned;
}
}  // namespace

void AdBehaviour::ForgetWarning() {
    Warned().clear();
}

AdMode AdBehaviour::Mode() {
    AdMode m = AdMode::Fill;
    if (ParseMode(AdSettings::mode, &m)) return m;
    // Only the latest unknown name is remembered, so a different unknown name is logged as well.
    if (Warned() != AdSettings::mode) {
        Warned() = AdSettings::mode;
        Log::Warning("ads: unknown mode \"" + AdSettings::mode + "\", the networks fill every request");
    }
    return AdMode::Fill;
}

int AdBehaviour::LoadFrames() {
    return Mode() == AdMode::Slow ? kSlowLoadFrames : kFastLoadFrames;
}

}  // namespace tr
