/*
 * Passes each engine update to the simulator's Tick and answers state dumps with its DumpState.
 */
#include "platform/ads/AdTicker.h"

#include "platform/ads/AdSimulator.h"

namespace tr {

void AdTicker::OnUpdate() {
    AdSimulator::Get().Tick();
}

void AdTicker::DumpFields(nlohmann::json& out) const {
    out = AdSimulator::Get().DumpState();
}

}  // namespace tr
