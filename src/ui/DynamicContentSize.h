// Sizes a list's content object to fit its children and lays them out in one column (top first) or one
// row (first child at the right end), with the same gap before, between and after them.
#pragma once

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"

// How the list sizes itself, all in the dump.
struct DynamicContentSizeFields {
    bool isVertical = true;
    float itemSpacing = 10;
    float itemSize = 0;
    bool sizeWhenShown = false;
    TR_DUMP_FIELDS(DynamicContentSizeFields, isVertical, itemSpacing, itemSize, sizeWhenShown)
};

class DynamicContentSize : public tr::Component, public DynamicContentSizeFields {
public:
    TR_COMPONENT(DynamicContentSize);

    // The list sizes itself each time it is shown (its screen's binding of SetSizeAndChildern).

    void OnStart() override;
    void OnBecameActive() override;
    void SetSizeAndChildern();
    tr::Routine WaitAndDoWork();

    void DumpFields(nlohmann::json& out) const override;
};
