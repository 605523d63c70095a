// Two application-wide values on an object that survives scene loads.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class GlobalVariables : public tr::Component {
public:
    TR_COMPONENT(GlobalVariables);
    static inline std::string applicationID;
    static inline bool firstTimeMainScene = false;
    // The store identifier of the app, a setting of the build.
    static inline std::string kStoreIdentifier = "com.tidyrooms.game";

    void OnCreate() override;
    static nlohmann::json DumpStatics();
    static void ResetStatics();
};
