// The long-lived object through which the simulated ad networks get one step a frame.
#pragma once

#include "platform/scene/Component.h"

namespace tr {

class AdTicker : public Component {
public:
    TR_COMPONENT(AdTicker);
    void OnUpdate() override;
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace tr
