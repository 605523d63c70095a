#include "ui/DynamicContentSize.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void DynamicContentSize::OnStart() {
    if (sizeWhenShown) SetSizeAndChildern();
}

void DynamicContentSize::OnBecameActive() {
    if (sizeWhenShown) SetSizeAndChildern();
}

void DynamicContentSize::SetSizeAndChildern() {
    StartRoutine("WaitAndDoWork", WaitAndDoWork());
}

tr::Routine DynamicContentSize::WaitAndDoWork() {
    // The children made in this frame exist by its end.
    co_await tr::WaitForEndOfFrame{};
    const auto& children = gameObject->Children();
    auto* rect = gameObject->GetComponent<tr::RectTransform>();
    if (children.empty() || !rect) co_return;
    const float n = static_cast<float>(children.size());
    tr::GameObject* first = children.front().get();
    first->localScale = {1, 1, 1};
    auto* firstRect = first->GetComponent<tr::RectTransform>();
    // Along: the list's axis (y for a column, x for a row); across: the other, which keeps its size.
    auto along = [this](tr::Vec2 v) { return isVertical ? v.y : v.x; };
    auto make = [this](float alongValue, float acrossValue) {
        return isVertical ? tr::Vec2{acrossValue, alongValue} : tr::Vec2{alongValue, acrossValue};
    };
    const tr::Vec2 size = rect->Size();
    const float across = isVertical ? size.x : size.y;
    rect->SetSize(make(1, across));
    itemSize = firstRect ? along(firstRect->Size()) : 0;
    const float total = (n + 1) * itemSpacing + n * itemSize;
    rect->SetSize(make(total, across));
    // Columns run top down; rows run from the right end to the left.
    float at = total * 0.5f - itemSpacing - itemSize * 0.5f;
    for (const auto& child : children) {
        child->localScale = {1, 1, 1};
        if (auto* r = child->GetComponent<tr::RectTransform>()) r->SetSize(make(itemSize, across));
        tr::Vec2 p = make(at, 0);
        child->localPosition = {p.x, p.y, 0};
        at -= itemSpacing + itemSize;
    }
}

void DynamicContentSize::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<DynamicContentSizeFields>(*this, out);
}
