// Sizes a list's content object to fit its children and lays them out in one column (top first) or one
// row (first child at the right end), with the same gap before, between and after them.
#pragma once

#include "platform/scene/Component.h"

class DynamicContentSize : public tr::Component {
public:
    TR_COMPONENT(DynamicContentSize);

    bool isVertical = true;
    float itemSpacing = 10;
    float itemSize = 0;
    // The list sizes itself each time it is shown (its screen's binding of SetSizeAndChildern).
    bool sizeWhenShown = false;

    void OnStart() override;
    void OnBecameActive() override;
    void SetSizeAndChildern();
    tr::Routine WaitAndDoWork();

    void DumpFields(nlohmann::json& out) const override;
};
