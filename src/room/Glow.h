// The glow marker: a soft ring that follows the item being handled and hides when there is none.
#pragma once

#include "platform/core/Engine.h"
#include "platform/scene/Component.h"

class Item;

class Glow : public tr::Component {
public:
    TR_COMPONENT(Glow);
    tr::Ref<Item> activeItem;
    void OnLateUpdate() override;
    void DumpFields(nlohmann::json& out) const override;
};
