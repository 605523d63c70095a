// The state dump: scene, frame, time, every game class's static fields, every object, the preference
// store, the sounds played, the ad calls and the log, as one JSON document.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tr {

class StateDump {
public:
    // A game class registers how to dump its static fields, under its class name.
    // reset puts every static of the class back to its program-start value (the test fixture calls them all).
    static void RegisterStatics(const std::string& className, std::function<nlohmann::json()> dump,
                                std::function<void()> reset = nullptr);
    static void ResetAllStatics();
    static nlohmann::json Build();
    static nlohmann::json Objects();
    static void Reset();
};

}  // namespace tr
