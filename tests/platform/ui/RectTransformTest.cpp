// Rectangles read their parents' sizes when asked: a resized, re-anchored or changed parent, or a new
// parent, shows at once in the child's size and in where the builder places it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/ui/UiBuilder.h"

using namespace tr;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendOptions o;
        m_backend = CreateHeadlessBackend(o);
        Engine::Get().Shutdown();
        Engine::Get().Init(m_backend.get(), "/nonexistent");
        m_canvas = ui::MakeCanvas("Canvas", "Default", 0);
        Rt(m_canvas)->canvasSize = {1920, 1080};  // whole numbers, whatever the screen works out to
    }
    void TearDown() override { Engine::Get().Shutdown(); }
    static RectTransform* Rt(GameObject* go) { return go->GetComponent<RectTransform>(); }
    std::unique_ptr<IBackend> m_backend;
    GameObject* m_canvas = nullptr;
};

TEST_F(RectTransformTest, AChangedParentChangesItsStretchedChildren) {
    GameObject* panel = ui::MakeRect(m_canvas, "Panel", {0, 0}, {800, 600});
    GameObject* body = ui::MakeStretch(panel, "Body");
    GameObject* half = ui::MakeRect(body, "Half", {0, 0}, {-10, 0});
    Rt(half)->anchorMin = {0, 0};
    Rt(half)->anchorMax = {0.5f, 1};
    struct Case {
        const char* change;
        void (*apply)(RectTransform* panel);
        Vec2 body, half;
    };
    const Case cases[] = {
        {"as built", [](RectTransform*) {}, {800, 600}, {390, 600}},
        {"SetSize",
         [](RectTransform* p) {
             p->SetSize({1000, 400});
         },
         {1000, 400},
         {490, 400}},
        {"sizeDelta written",
         [](RectTransform* p) {
             p->sizeDelta = {200, 100};
         },
         {200, 100},
         {90, 100}},
        {"anchors spread",
         [](RectTransform* p) {
             p->anchorMin = {0, 0};
             p->anchorMax = {1, 1};
             p->sizeDelta = {-20, -80};
         },
         {1900, 1000},
         {940, 1000}},
    };
    for (const auto& c : cases) {
        c.apply(Rt(panel));
        EXPECT_EQ(Rt(body)->Size(), c.body) << c.change;
        EXPECT_EQ(Rt(half)->Size(), c.half) << c.change;
    }
    // The canvas follows the screen; everything stretched under it follows the canvas.
    Rt(m_canvas)->canvasSize = {1000, 500};
    EXPECT_EQ(Rt(body)->Size(), (Vec2{980, 420}));
}

TEST_F(RectTransformTest, AMovedChildTakesItsNewParentsSizeAndPlacesByIt) {
    GameObject* wide = ui::MakeRect(m_canvas, "Wide", {0, 0}, {1000, 200});
    GameObject* tall = ui::MakeRect(m_canvas, "Tall", {0, 0}, {200, 1000});
    GameObject* fill = ui::MakeStretch(wide, "Fill");
    EXPECT_EQ(Rt(fill)->Size(), (Vec2{1000, 200}));
    fill->SetParent(tall, false);
    EXPECT_EQ(Rt(fill)->Size(), (Vec2{200, 1000}));
    // Placed at its top-left corner of the new parent: the anchor point moved with the parent's size.
    GameObject* corner = ui::MakeRect(tall, "Corner", {10, -10}, {20, 20}, {0, 1});
    EXPECT_EQ(corner->localPosition.x, -90);
    EXPECT_EQ(corner->localPosition.y, 490);
    Rt(tall)->SetSize({400, 600});
    EXPECT_EQ(Rt(corner)->AnchoredPosition(), (Vec2{110, 190}))
        << "the child keeps its place, its anchor moved";
    // Off a canvas, a rectangle is only its own size.
    fill->SetParent(nullptr, false);
    EXPECT_EQ(Rt(fill)->Size(), (Vec2{0, 0}));
}

TEST_F(RectTransformTest, ADeepChainGivesTheSameSizesAsWorkingItDownByHand) {
    // Deeper than any screen: each level stretches with a 2-pixel margin.
    GameObject* parent = m_canvas;
    for (int i = 0; i < 60; ++i) {
        parent = ui::MakeStretch(parent, "Level");
        Rt(parent)->sizeDelta = {-2, -2};
    }
    EXPECT_EQ(Rt(parent)->Size(), (Vec2{1920 - 120, 1080 - 120}));
}

}  // namespace
