// The glow marker: a soft ring that follows the item being handled and hides when there is none.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"

class Item;

// The item the glow follows, in the dump.
struct GlowFields {
    tr::Ref<Item> activeItem;
    TR_DUMP_FIELDS(GlowFields, activeItem)
};

class Glow : public tr::Component, public GlowFields {
public:
    TR_COMPONENT(Glow);
    void OnLateUpdate() override;
    void DumpFields(nlohmann::json& out) const override;
};
