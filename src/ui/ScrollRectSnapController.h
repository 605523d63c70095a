// A carousel on the content of a scroll view: it always comes to rest with one element centred, draws the
// centred element at the focused scale and its neighbours shrinking towards the unfocused one, and steps
// one element at a time with a forward and a backward button, each greyed out at its end.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"

// The carousel's layout and motion, all in the dump.
struct ScrollRectSnapControllerFields {
    std::vector<float> snapPositions;
    float cellSizeX = 0;
    float cellSizeY = 0;
    float spacing = 0;
    float currentCharCheckTemp = 0;
    tr::Vec3 newLerpPosition;
    bool lerping = false;
    float lerpingSpeed = 0.2f;
    bool holdingRect = false;
    float focusedElementScale = 1;
    float unfocusedElementsScale = 0.8f;
    std::vector<tr::GameObject*> listOfCharacters;
    bool horizontalList = true;
    tr::GameObject* backwardButton = nullptr;
    tr::GameObject* forwardButton = nullptr;
    bool buttonPressed = false;
    int currentCharacter = 0;
    TR_DUMP_FIELDS(ScrollRectSnapControllerFields, snapPositions, cellSizeX, cellSizeY, spacing,
                   currentCharCheckTemp, newLerpPosition, lerping, lerpingSpeed, holdingRect,
                   focusedElementScale, unfocusedElementsScale, listOfCharacters, horizontalList,
                   backwardButton, forwardButton, buttonPressed, currentCharacter)
};

class ScrollRectSnapController : public tr::Component, public ScrollRectSnapControllerFields {
public:
    TR_COMPONENT(ScrollRectSnapController);

    void OnCreate() override;
    void OnUpdate() override;
    void BackwardButtonPressed();
    void ForwardButtonPressed();
    void SetButtonActive(tr::GameObject* button);
    void SetButtonInactive(tr::GameObject* button);
    void SetLerpPositionToClosestSnapPoint();
    void SetCurrentCharacter();
    tr::Routine ButtonPressed();

    void DumpFields(nlohmann::json& out) const override;

private:
    float AxisPosition() const;
    // The first element whose interval holds the content position, in snap order; -1 when none.
    int ClosestSnapIndex() const;
    float ScaleAt(float distance) const;
    void SetScale(int element, float s);
    void StepTo(int element);
};
