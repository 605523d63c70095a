// A cleaning tool in its slot: dragged onto dirt of its own slot's layer, it cleans and flies home.
#pragma once

#include <array>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "room/ToolType.h"

// A tool's state in the dump (diffPos, the grab offset, is not).
struct CleaningToolFields {
    ToolType toolType = ToolType::none;
    tr::Vec3 StartPosition;
    bool bIskoriscen = false;
    bool bDrag = false;
    tr::GameObject* StartParent = nullptr;
    tr::GameObject* ActiveToolParent = nullptr;
    float x = 0, y = 0;
    int ToolNo = 0;
    bool bMovingBack = false;
    TR_DUMP_FIELDS(CleaningToolFields, toolType, StartPosition, bIskoriscen, bDrag, StartParent,
                   ActiveToolParent, x, y, ToolNo, bMovingBack)
};

class CleaningTool final : public tr::Component, public CleaningToolFields {
public:
    TR_COMPONENT(CleaningTool);

    tr::Vec3 diffPos;

    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        int activeToolNo = 0;
        bool bCleaning = false;
        TR_DUMP_FIELDS(Statics, activeToolNo, bCleaning)
    };
    static Statics statics;
    static inline int& activeToolNo = statics.activeToolNo;
    static inline bool& bCleaning = statics.bCleaning;

    static std::array<ToolType, 3> ReturnRoomTools(int room);

    void OnStart() override;
    void OnUpdate() override;
    unsigned PointerEvents() const override { return tr::kPointerDrag; }
    void OnBeginDrag(const tr::PointerEvent& e) override;
    void OnDrag(const tr::PointerEvent& e) override;
    void OnEndDrag(const tr::PointerEvent& e) override;
    tr::Routine CleanAndMoveBack(tr::Vec3 poz2);
    tr::Routine MoveBack();
    // Back under its slot and home, the slot hidden while it travels; no tool is active after.
    tr::Routine GlideHome();
    void StartMoveBack();

    void DumpFields(nlohmann::json& out) const override;

private:
    // The slot clips its tool and shows its picture; both are off while the tool flies back in.
    void SetSlotShown(bool on);
    void PlaceAtPointer(const tr::PointerEvent& e);
};
