/*
 * Keeps the app id and turns each load request into a result queued on the simulator, with the
 * outcome chosen by the mode at the time of the request.
 */
#include "platform/ads/AdSdk.h"

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdSimulator.h"

namespace tr {

void AdSdk::Initialize(const std::string& appId) {
    // Ensure comes first: when it builds a new world it calls ResetState, which would wipe the
    // flag and id set below.
    AdSimulator::Get().Ensure();
    s_initialized = true;
    s_appId = appId;
}

void AdSdk::ScheduleLoad(std::function<void(bool ok, const std::string& message)> result) {
    AdSimulator& sim = AdSimulator::Get();
    sim.Ensure();
    switch (AdBehaviour::Mode()) {
        case AdMode::Off:
            return;
        case AdMode::None:
            sim.Schedule(AdBehaviour::LoadFrames(), [result] { result(false, AdBehaviour::kNoFillMessage); });
            return;
        default:
            sim.Schedule(AdBehaviour::LoadFrames(), [result] { result(true, ""); });
            return;
    }
}

void AdSdk::ResetState() {
    s_initialized = false;
    s_appId.clear();
}

}  // namespace tr
