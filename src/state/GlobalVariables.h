// Two application-wide values on an object that survives scene loads.
#pragma once

#include <string>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"

class GlobalVariables : public tr::Component {
public:
    TR_COMPONENT(GlobalVariables);
    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        std::string applicationID;
        bool firstTimeMainScene = false;
        TR_DUMP_FIELDS(Statics, applicationID, firstTimeMainScene)
    };
    static Statics statics;
    static inline std::string& applicationID = statics.applicationID;
    static inline bool& firstTimeMainScene = statics.firstTimeMainScene;
    // The store identifier of the app, a setting of the build.
    static inline std::string kStoreIdentifier = "com.tidyrooms.game";

    void OnCreate() override;
};
