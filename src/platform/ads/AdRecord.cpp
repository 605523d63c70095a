#include "platform/ads/AdRecord.h"

#include <nlohmann/json.hpp>

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdSimulator.h"
#include "platform/engine/Engine.h"

namespace tr {

std::string AdSettings::mode = "fill";
bool AdSettings::cardsCloseThemselves = false;

namespace {

std::vector<std::string>& TheCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// The ads are a part of the engine it does not hold itself: it resets them and the dump shows their calls.
const bool kAttached = Engine::Get().AddPart({"ads",
                                              [] {
                                                  AdSimulator::Get().Reset();
                                                  AdBehaviour::ForgetWarning();
                                                  TheCalls().clear();
                                                  AdSettings::mode = "fill";
                                                  AdSettings::cardsCloseThemselves = false;
                                              },
                                              [] { return nlohmann::json(TheCalls()); }});

}  // namespace

void AdRecord::Add(const std::string& call) {
    TheCalls().push_back(call);
}

const std::vector<std::string>& AdRecord::Calls() {
    return TheCalls();
}

}  // namespace tr
