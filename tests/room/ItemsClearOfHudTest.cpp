// No task item starts under a HUD button, whichever start anchor a seed picks: a press there would reach
// the button and never the item. Every room, many seeds, the screen shapes of a phone, a monitor and a
// tablet, with the ad banner pushing the HUD down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "room/Item.h"
#include "room/RoomFacts.h"
#include "tests/support/GameDriver.h"

namespace {

// Starts a real game for each room, screen shape and seed, lets it run two frames and compares the
// boxes of the HUD buttons with those of the items' colliders. Both are axis-aligned boxes in
// world space, so they can be compared directly; pixels appear only in the messages. Overlaps are
// collected as text in a set and reported after all games have run, so one failure does not hide
// the others. With 50 seeds and three shapes, a room takes 150 games.
constexpr int kSeeds = 50;
const char* const kShapes[] = {"1920x1080", "2400x1080", "1440x1080"};

// Starts inside out, with the lower bounds at the largest float and the upper ones at its
// negative, so the first point added sets all four. A box without points overlaps nothing and
// counts as flat. The initial values build on x0, so it has to stay the first member.
struct Box {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    void Add(tr::Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // The comparisons are strict: boxes that merely share an edge do not overlap.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Flat() const { return x1 - x0 < 1e-3f || y1 - y0 < 1e-3f; }
};

// Sends all four corners through the object's transform, so parent scales and rotations count. For
// a turned button the result is the upright box around it.
Box ButtonBox(const tr::GameObject* g) {
    Box b;
    tr::Vec2 mn, sz;
    g->GetComponent<tr::RectTransform>()->LocalRect(&mn, &sz);
    for (float fx : {0.0f, 1.0f})
        for (float fy : {0.0f, 1.0f}) b.Add(g->TransformPoint({mn.x + fx * sz.x, mn.y + fy * sz.y}));
    return b;
}

Box ItemBox(const tr::GameObject* g, const tr::Collider2D& c) {
    Box b;
    if (c.shape == tr::Collider2D::Shape::Circle) {
        const tr::Affine m = g->WorldMatrix();
        // A circle under uneven scaling takes the longer of the two axes, so the box is never too
        // small: radius 0.5 with scales 2 and 3 gives 1.5.
        const float r = c.radius * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        const tr::Vec2 at = g->TransformPoint(c.offset);
        b.Add({at.x - r, at.y - r});
        b.Add({at.x + r, at.y + r});
        return b;
    }
    // The collider's size is its full width and height around the offset, so the corners lie half
    // a size away on each side.
    for (float fx : {-0.5f, 0.5f})
        for (float fy : {-0.5f, 0.5f})
            b.Add(g->TransformPoint({c.offset.x + fx * c.size.x, c.offset.y + fy * c.size.y}));
    return b;
}

// The box in screen pixels, for the failure message.
std::string Px(tr::Engine& e, const Box& b) {
    auto a = e.WorldToScreen({b.x0, b.y0, 0}), c = e.WorldToScreen({b.x1, b.y1, 0});
    return std::to_string(int(a.x)) + "," + std::to_string(int(a.y)) + ".." + std::to_string(int(c.x)) + "," +
           std::to_string(int(c.y));
}

// "item on anchor under button" for every item of the running room that lies under a HUD button.
std::set<std::string> ItemsUnderButtons() {
    tr::Engine& e = tr::Engine::Get();
    std::vector<std::pair<std::string, Box>> buttons;
    e.ForEachObject(
        [&](tr::GameObject* g) {
            // A search backwards from position 0 is a test for a prefix. Buttons count only when
            // they lie below the root Canvas and outside its pop-ups.
            const std::string path = tr::PathOf(g);
            if (g->GetComponent<tr::Button>() && path.rfind("Canvas/", 0) == 0 &&
                path.find("/PopUps/") == std::string::npos)
                if (Box b = ButtonBox(g); !b.Flat()) buttons.push_back({g->name, b});  // not a folded menu
        },
        false);
    std::set<std::string> under;
    e.ForEachObject(
        [&](tr::GameObject* g) {
            auto* c = g->GetComponent<tr::Collider2D>();
            // Items whose collider is missing or disabled are left out, and so are objects whose
            // names begin with HLP_.
            if (!g->GetComponent<Item>() || !c || !c->enabled || g->name.rfind("HLP_", 0) == 0) return;
            const Box item = ItemBox(g, *c);
            for (const auto& [name, box] : buttons)
                if (item.Overlaps(box))
                    under.insert(g->name + " on " + (g->Parent() ? g->Parent()->name : "?") + " under " +
                                 name + " item " + Px(e, item) + " btn " + Px(e, box));
        },
        false);
    return under;
}

}  // namespace

class ItemsClearOfHud : public ::testing::TestWithParam<int> {};

TEST_P(ItemsClearOfHud, NoStartAnchorPutsAnItemUnderAButton) {
    const int room = GetParam();
    std::set<std::string> under;
    int buttonsSeen = 0;
    for (const char* shape : kShapes)
        for (int seed = 1; seed <= kSeeds; ++seed) {
            // Declared inside the loop, so each combination of shape and seed gets a game of its
            // own that ends before the next one starts.
            TestGame g;
            ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", std::to_string(room), "--seed",
                                 std::to_string(seed), "--size", shape}))
                << g.error;
            ASSERT_EQ(g.Run("frames 2"), 0) << g.error;
            for (const std::string& u : ItemsUnderButtons()) under.insert(u + " at " + shape);
            // Counted at the first seed of each shape, so the total should equal the number of
            // shapes. Without this check, a HUD that failed to appear would leave nothing to
            // overlap and the test would pass. Adding a shape means raising the 3 below.
            if (seed == 1) buttonsSeen += tr::Engine::Get().Find("Canvas/btnPause") != nullptr;
        }
    EXPECT_EQ(buttonsSeen, 3) << "the HUD was there to check against";
    for (const std::string& u : under) ADD_FAILURE() << "room " << room << ": " << u;
}

// The end of the range is exclusive, hence the extra 1: rooms run from 1 up to and including the
// room count.
INSTANTIATE_TEST_SUITE_P(Rooms, ItemsClearOfHud, ::testing::Range(1, roomfacts::RoomCount() + 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "Room" + std::to_string(i.param);
                         });
