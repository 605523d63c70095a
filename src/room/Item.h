// One interactive thing of a room (a sock, a cobweb, a crooked picture): reacts to taps and drags by
// its action type and reports its finished task to the room.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "room/ItemActionType.h"

class Glow;

// An item's state, all of it in the dump.
struct ItemFields {
    bool bTaskCompleted = false;
    ItemActionType itemActionType = ItemActionType::rotate;
    float startRotation = 0;
    float endRotation = 0;
    float endScaleFactor = 1;
    bool bDrag = false;
    tr::Vec3 StartPosition;
    tr::GameObject* EndPosition = nullptr;
    float SnapItemOffset = 1.13f;
    float x = 0, y = 0;
    tr::Vec3 diffPos;
    int sortingOrder = 0;
    std::string itemHolder;
    bool destroyWithItemHolder = false;
    std::string DepnedentItemsList;
    std::string ContainingItemsList;
    std::vector<tr::GameObject*> alternativeEndPositions;
    std::string alternativePrefabsName;
    std::string selectedAltPrefabName;
    bool bMovingBack = false;
    bool bRotated = false;
    bool bShaking = false;  // a wrong drop: the item shakes before it goes back
    tr::Ref<Glow> glow;     // the light under a held item, given by the room that builds the item
    TR_DUMP_FIELDS(ItemFields, bTaskCompleted, itemActionType, startRotation, endRotation, endScaleFactor,
                   bDrag, StartPosition, EndPosition, SnapItemOffset, x, y, diffPos, sortingOrder, itemHolder,
                   destroyWithItemHolder, DepnedentItemsList, ContainingItemsList, alternativeEndPositions,
                   alternativePrefabsName, selectedAltPrefabName, bMovingBack, bRotated, bShaking, glow)
};

class Item final : public tr::Component, public ItemFields {
public:
    TR_COMPONENT(Item);

    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        bool bCleaning = false;
        float TopBorder = 0;
        float LeftBorder = 0;
        TR_DUMP_FIELDS(Statics, bCleaning, TopBorder, LeftBorder)
    };
    static Statics statics;
    static inline bool& bCleaning = statics.bCleaning;
    static inline float& TopBorder = statics.TopBorder;
    static inline float& LeftBorder = statics.LeftBorder;

    Item();
    void OnStart() override;
    void OnUpdate() override;
    unsigned PointerEvents() const override { return tr::kPointerClick | tr::kPointerDrag; }
    void OnPointerClick(const tr::PointerEvent& e) override;
    void OnBeginDrag(const tr::PointerEvent& e) override;
    void OnDrag(const tr::PointerEvent& e) override;
    void OnEndDrag(const tr::PointerEvent& e) override;

    void Rotate();
    void ChangeSprite();
    void EraseSprite();
    void SetGlow();
    void ReleaseGlow();
    void FadeOut_CleaningTool();
    tr::Routine SnapToPosition();
    // Back to where it was picked up; after a wrong drop it first shakes its head.
    tr::Routine MoveBack(bool shakeFirst = false);
    void WrongDrop();
    tr::Routine CiscenjeJeUToku();
    tr::Routine RotateSprite(float waitTime, float rotateTime);
    tr::Routine FadeOutSprite(float waitTime, float fadeTime);

    void DumpFields(nlohmann::json& out) const override;

private:
    // The room's last task: play pauses at once while it completes.
    static void LastTaskCheck();
    static bool TutorialRuns();
    void SendTaskCompleted(tr::Vec3 position);
    tr::GameObject* CreateEndState(const std::string& templateName);
    void HolderBookkeeping(tr::GameObject* placed);
    void SetCollider(bool on);
};
