// The main camera: orthographic, 10 world units tall, centred on its object's position.
#pragma once

#include "platform/Backend.h"
#include "platform/scene/Component.h"

namespace tr {

class Camera final : public Component {
public:
    TR_COMPONENT(Camera);
    static ComponentHooks Hooks() { return EngineHooks(); }
    float orthographicSize = 5;  // half the visible height in world units
    Color background{0.12f, 0.1f, 0.14f, 1};
};

}  // namespace tr
