/*
 * Moves the content of a scroll view so that one child rests in the centre. OnCreate lays the
 * children out in a line and works out one content position per child; OnUpdate then picks the
 * closest position, glides there, scales the children near the centre and greys out the step
 * buttons. The step buttons only set a new glide target, and OnUpdate does the moving. In a
 * vertical list, snapPositions runs opposite to the elements, so element c rests at index n - 1 -
 * c.
 */
#include "ui/ScrollRectSnapController.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {
tr::ScrollRect* ScrollViewOf(const tr::GameObject* content) {
    return content->Parent() ? content->Parent()->GetComponent<tr::ScrollRect>() : nullptr;
}
}  // namespace

void ScrollRectSnapController::OnCreate() {
    buttonPressed = false;
    lerping = false;
    currentCharacter = 0;
    auto* grid = gameObject->GetComponent<tr::GridLayoutGroup>();
    auto* rect = gameObject->GetComponent<tr::RectTransform>();
    tr::GameObject* viewport = gameObject->Parent();
    // Nothing is set up in this case; with no elements listed, OnUpdate returns at once.
    if (!grid || !rect || !viewport) return;
    // A cell size set on the grid wins over the fields; the fields are used only when the grid has
    // none.
    if (grid->cellSize == tr::Vec2{0, 0}) {
        grid->cellSize = {cellSizeX, cellSizeY};
    } else {
        cellSizeX = grid->cellSize.x;
        cellSizeY = grid->cellSize.y;
    }
    if (auto* vr = viewport->GetComponent<tr::RectTransform>()) vr->SetSize({cellSizeX, cellSizeY});
    tr::ScrollRect* scroll = ScrollViewOf(gameObject);
    if (horizontalList) {
        if (scroll) {
            scroll->horizontal = true;
            scroll->vertical = false;
        }
        if (grid->spacing == tr::Vec2{0, 0})
            grid->spacing = {spacing, 0};
        else if (grid->spacing.x != 0)
            spacing = grid->spacing.x;
        grid->startAxis = tr::GridLayoutGroup::Axis::Vertical;
        grid->constraint = tr::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        // Half the distance between two neighbouring centres: cells of 100 with spacing 20 give
        // 60. ClosestSnapIndex uses it as the reach of each position, and ScaleAt doubles it to
        // get a full step.
        currentCharCheckTemp = (cellSizeX + spacing) * 0.5f;
    } else {
        if (scroll) {
            scroll->horizontal = false;
            scroll->vertical = true;
        }
        if (grid->spacing == tr::Vec2{0, 0})
            grid->spacing = {0, spacing};
        else if (grid->spacing.y != 0)
            spacing = grid->spacing.y;
        grid->startAxis = tr::GridLayoutGroup::Axis::Horizontal;
        grid->constraint = tr::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 1;
        currentCharCheckTemp = (cellSizeY + spacing) * 0.5f;
    }
    snapPositions = std::vector<float>();
    listOfCharacters.clear();
    // Children are listed once, here, so they must exist before OnCreate. The pointers do not own
    // them.
    for (const auto& child : gameObject->Children()) listOfCharacters.push_back(child.get());
    const float n = static_cast<float>(listOfCharacters.size());
    if (listOfCharacters.empty()) return;
    if (horizontalList) {
        rect->SetSize({n * cellSizeX + spacing * (n - 1), cellSizeY});
        float width = rect->Size().x;
        rect->SetAnchoredPosition({width - 2 * spacing, rect->AnchoredPosition().y});
        // The content position that centres the first element; each further one lies a cell and a
        // gap lower. Three cells of 100 with spacing 20 are 340 wide, which gives 120, 0 and -120.
        float p = width * 0.5f - cellSizeX * 0.5f;
        for (size_t i = 0; i < listOfCharacters.size(); ++i, p -= cellSizeX + spacing)
            snapPositions.push_back(p);
    } else {
        rect->SetSize({cellSizeX, n * cellSizeY + spacing * (n - 1)});
        float height = rect->Size().y;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -(height - 2 * spacing)});
        // Same sums along y. The highest position comes first, and it is the one that shows the
        // last element.
        float p = height * 0.5f - cellSizeY * 0.5f;
        for (size_t i = 0; i < listOfCharacters.size(); ++i, p -= cellSizeY + spacing)
            snapPositions.push_back(p);
    }
    // Comes after the cell size, spacing, constraint and content size are set, since the layout is
    // made from them.
    grid->SetLayout();
    for (size_t i = 0; i < listOfCharacters.size(); ++i)
        SetScale(static_cast<int>(i), i == 0 ? focusedElementScale : unfocusedElementsScale);
}

float ScrollRectSnapController::AxisPosition() const {
    return horizontalList ? gameObject->localPosition.x : gameObject->localPosition.y;
}

// With positions 120, 0, -120 and a reach of 60, a content position of 60 gives index 0 and 59
// gives index 1. Content pulled far past either end matches nothing, and the callers then leave
// their state as it was.
int ScrollRectSnapController::ClosestSnapIndex() const {
    const float u = AxisPosition(), h = currentCharCheckTemp;
    for (size_t i = 0; i < snapPositions.size(); ++i) {
        // Neighbouring intervals overlap by one unit; the lower index wins there.
        if (snapPositions[i] - h - 1 < u && u <= snapPositions[i] + h) return static_cast<int>(i);
    }
    return -1;
}

void ScrollRectSnapController::SetLerpPositionToClosestSnapPoint() {
    int i = ClosestSnapIndex();
    if (i < 0) return;
    const int n = static_cast<int>(listOfCharacters.size());
    float p = snapPositions[static_cast<size_t>(i)];
    if (horizontalList) {
        newLerpPosition = {p, 0, 0};
        currentCharacter = i;
    } else {
        newLerpPosition = {0, p, 0};
        // Turns the snap index into an element index: of three elements, index 0 is element 2.
        currentCharacter = n - 1 - i;
    }
    lerping = true;
}

void ScrollRectSnapController::SetCurrentCharacter() {
    int i = ClosestSnapIndex();
    if (i < 0) return;
    currentCharacter = horizontalList ? i : static_cast<int>(listOfCharacters.size()) - 1 - i;
}

// Falls in a straight line from the focused scale at distance 0 to the unfocused one a full step
// away, and is held there beyond. With scales 1 and 0.8 and a step of 120, an element 60 off
// centre gets 0.9. A step of zero gives the focused scale instead of a division by zero.
float ScrollRectSnapController::ScaleAt(float v) const {
    const float F = focusedElementScale, U = unfocusedElementsScale;
    const float step = std::fabs(2 * currentCharCheckTemp);
    float s = step > 0 ? std::fabs(std::fabs(v) * (F - U) / step - F) : F;
    return s <= U ? U : s;
}

void ScrollRectSnapController::SetScale(int element, float s) {
    if (element < 0 || element >= static_cast<int>(listOfCharacters.size())) return;
    listOfCharacters[static_cast<size_t>(element)]->localScale = {s, s, 1};
}

void ScrollRectSnapController::OnUpdate() {
    const int n = static_cast<int>(listOfCharacters.size());
    if (n == 0 || snapPositions.empty()) return;
    const tr::InputState& e = tr::Engine::Get().InputNow();
    // Held anywhere on the screen: a glide in progress ends where the content is now.
    if ((e.pointerWentDown || e.pointerHeld) && !buttonPressed) {
        holdingRect = true;
        SetCurrentCharacter();
        newLerpPosition = gameObject->localPosition;
    }
    if (e.pointerWentUp) holdingRect = false;

    tr::ScrollRect* scroll = ScrollViewOf(gameObject);
    float velocity = scroll ? (horizontalList ? scroll->velocity.x : scroll->velocity.y) : 0;
    // Waits until the finger is up and the scroll has slowed down. At rest this runs again on each
    // update, and the glide it starts ends within the same update because there is no distance
    // left.
    if (!lerping && !holdingRect && std::fabs(velocity) < 100)
        SetLerpPositionToClosestSnapPoint();
    else
        SetCurrentCharacter();  // also when the velocity is not a number

    const int c = currentCharacter;
    const float u = AxisPosition(), h2 = 2 * currentCharCheckTemp;
    if (c >= 0 && c < n) {
        // The element's distance from the centre. The vertical case adds u because the positions
        // are symmetric about 0: snapPositions[c] is minus the position where element c rests, so
        // the sum is 0 when it is centred.
        float v0 = horizontalList ? snapPositions[static_cast<size_t>(c)] - u
                                  : snapPositions[static_cast<size_t>(c)] + u;
        if (c > 0) SetScale(c - 1, ScaleAt(v0 + h2));
        SetScale(c, ScaleAt(v0));
        if (c < n - 1) SetScale(c + 1, ScaleAt(v0 - h2));
    }

    if (lerping) {
        tr::Vec3 now = gameObject->localPosition;
        // Covers a fixed share of what is left on each update, so it slows down towards the target
        // and would not land on it exactly. At a share of 0.2, a distance of 120 drops below 1
        // after 22 updates, and the content is then put on the target.
        tr::Vec3 next = tr::Vec3::Lerp(now, newLerpPosition, lerpingSpeed);
        gameObject->localPosition = next;
        if (tr::Vec3::Distance(next, newLerpPosition) < 1) {
            gameObject->localPosition = newLerpPosition;
            // Leftover scroll speed would carry the content off the position it has just reached.
            if (scroll) scroll->velocity = {0, 0};
            lerping = false;
            // The scaling above reaches only the current element and its direct neighbours, so
            // elements passed in a quick scroll may still hold a size in between.
            for (int i = 0; i < n; ++i)
                if (i != currentCharacter) SetScale(i, unfocusedElementsScale);
        }
    }

    const float at = AxisPosition(), half = spacing * 0.5f;
    // Both names count in snap order. With positions 120 to -120 and spacing 20, content at 120 is
    // not below 110, so it is at the first position, while it is above -110, so there is more to
    // come. In a vertical list the first position shows the last element, which is why the two
    // buttons swap below. A single element at rest greys out both.
    const bool afterFirst = at<snapPositions.front() - half, beforeLast = at> snapPositions.back() + half;
    tr::GameObject* towardsLast = horizontalList ? forwardButton : backwardButton;
    tr::GameObject* towardsFirst = horizontalList ? backwardButton : forwardButton;
    if (beforeLast)
        SetButtonActive(towardsLast);
    else
        SetButtonInactive(towardsLast);
    if (afterFirst)
        SetButtonActive(towardsFirst);
    else
        SetButtonInactive(towardsFirst);
}

void ScrollRectSnapController::SetButtonActive(tr::GameObject* button) {
    if (!button) return;
    if (auto* im = button->GetComponent<tr::Image>()) im->color = {1, 1, 1, 1};
    if (auto* b = button->GetComponent<tr::Button>()) b->interactable = true;
}

void ScrollRectSnapController::SetButtonInactive(tr::GameObject* button) {
    if (!button) return;
    if (auto* im = button->GetComponent<tr::Image>()) im->color = {1, 1, 1, 0.3f};
    if (auto* b = button->GetComponent<tr::Button>()) b->interactable = false;
}

// The element must be in range and snapPositions filled; both callers check this first. OnUpdate
// sets currentCharacter again from the content position while the glide runs, so the value set
// here is not final until the content is closer to the new element than to the old.
void ScrollRectSnapController::StepTo(int element) {
    buttonPressed = true;
    currentCharacter = element;
    const int n = static_cast<int>(listOfCharacters.size());
    tr::Vec3 now = gameObject->localPosition;
    if (horizontalList)
        newLerpPosition = {snapPositions[static_cast<size_t>(element)], now.y, 0};
    else
        newLerpPosition = {now.x, snapPositions[static_cast<size_t>(n - 1 - element)], 0};
    lerping = true;
    StartRoutine("ButtonPressed", ButtonPressed());
}

void ScrollRectSnapController::BackwardButtonPressed() {
    if (currentCharacter < 1 || buttonPressed || snapPositions.empty()) return;
    StepTo(currentCharacter - 1);
}

void ScrollRectSnapController::ForwardButtonPressed() {
    if (buttonPressed || snapPositions.empty()) return;
    const int last = horizontalList ? static_cast<int>(snapPositions.size()) - 1
                                    : static_cast<int>(listOfCharacters.size()) - 1;
    if (currentCharacter >= last) return;
    StepTo(currentCharacter + 1);
}

// Blocks further steps for 0.4 seconds, which gives the glide time to move on before the next tap
// counts.
tr::Routine ScrollRectSnapController::ButtonPressed() {
    co_await tr::WaitForSeconds{0.4f};
    buttonPressed = false;
}

void ScrollRectSnapController::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<ScrollRectSnapControllerFields>(*this, out);
}
