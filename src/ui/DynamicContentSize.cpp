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
    if (isVertical) {
        float w = rect->Size().x;
        rect->SetSize({w, 1});
        itemSize = firstRect ? firstRect->Size().y : 0;
        float h = (n + 1) * itemSpacing + n * itemSize;
        rect->SetSize({w, h});
        float y = h * 0.5f - itemSpacing - itemSize * 0.5f;
        for (const auto& child : children) {
            child->localScale = {1, 1, 1};
            if (auto* r = child->GetComponent<tr::RectTransform>()) r->SetSize({w, itemSize});
            child->localPosition = {0, y, 0};
            y -= itemSpacing + itemSize;
        }
    } else {
        float h = rect->Size().y;
        rect->SetSize({1, h});
        itemSize = firstRect ? firstRect->Size().x : 0;
        float w = (n + 1) * itemSpacing + n * itemSize;
        rect->SetSize({w, h});
        float x = w * 0.5f - itemSpacing - itemSize * 0.5f;
        for (const auto& child : children) {
            child->localScale = {1, 1, 1};
            if (auto* r = child->GetComponent<tr::RectTransform>()) r->SetSize({itemSize, h});
            child->localPosition = {x, 0, 0};
            x -= itemSpacing + itemSize;
        }
    }
}

void DynamicContentSize::DumpFields(nlohmann::json& out) const {
    out["isVertical"] = isVertical;
    out["itemSpacing"] = itemSpacing;
    out["itemSize"] = itemSize;
    out["sizeWhenShown"] = sizeWhenShown;
}
