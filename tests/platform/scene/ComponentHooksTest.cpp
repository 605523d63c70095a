// A component type outside the engine that draws, takes the pointer, advances and dumps through the hooks
// it declares with its own definition: the engine needs no change to know it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/SortingLayers.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/input/HitTest.h"

using namespace tr;

namespace {

// A round light that blinks: drawn as one sprite, clickable inside its radius.
class Beacon : public Component {
public:
    TR_COMPONENT(Beacon);
    // The hooks receive a plain Component and cast it down without a check. That holds as long as
    // this table is used for beacons alone, so a hook must not be shared with another component
    // type.
    static ComponentHooks Hooks() {
        ComponentHooks h;
        h.advance = [](Component& c, float dt) { static_cast<Beacon&>(c).phase += dt; };
        h.collectDraw = [](const Component& c, DrawList& list) {
            // Adding to the list does not draw. The inner function runs later, when the list is
            // drawn in layer order, and gets the component handed back as self, so it need not
            // capture the outer reference.
            list.Add("UI", 0, c, [](const Component& self, DrawContext& ctx) {
                SpriteDraw d;
                d.texture = "beacon";
                // The position is in world units while the sprite is placed in screen pixels, so
                // it goes through the view of the frame being drawn.
                Vec2 s = ctx.view.WorldToScreen(self.gameObject->Position());
                d.centerX = s.x;
                d.centerY = s.y;
                ctx.renderer.DrawSprite(d);
            });
        };
        // Reports a hit and fills in the key for it; on a miss the key is left untouched, so a
        // caller may read it only after true.
        h.hitTest = [](const Component& c, const HitQuery& q, HitKey* key) {
            Vec3 p = c.gameObject->Position();
            float dx = q.world.x - p.x, dy = q.world.y - p.y;
            // Compares squared distances, which saves a square root: 0.25 is a radius of 0.5, with
            // the edge itself counted as inside. With the beacon at (2, 1), a tap at (2.3, 1.2)
            // gives 0.09 + 0.04 = 0.13 and hits; one at (3, 1) gives 1 and misses.
            if (dx * dx + dy * dy > 0.25f) return false;
            *key = {100, 0, q.seq};
            return true;
        };
        // Writes straight into the object's own entry in the dump, unlike DumpFields, whose keys
        // end up under "fields" and the type's name.
        h.dump = [](const Component& c, nlohmann::json& o) {
            o["beaconPhase"] = static_cast<const Beacon&>(c).phase;
        };
        return h;
    }
    unsigned PointerEvents() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    void DumpFields(nlohmann::json& out) const override { out["clicks"] = clicks; }
    float phase = 0;
    int clicks = 0;
};

// Records the order of what is drawn.
class RecordingRenderer : public IRenderer {
public:
    // Starting each frame with an empty list lets a test draw twice with one recorder and see only
    // the latest frame.
    void BeginFrame(Color) override { drawn.clear(); }
    void DrawSprite(const SpriteDraw& d) override { drawn.push_back(d.texture); }
    void DrawText(const TextDraw& d) override { drawn.push_back("text:" + d.text); }
    void SetClip(const ClipRect*) override {}
    void EndFrame() override {}
    bool SavePng(const std::string&, std::string*) override { return false; }
    // The sizes go back through the pointers, so both are set even though there is no image to
    // measure.
    void SvgSize(const std::string&, int* w, int* h) override { *w = *h = 0; }
    std::vector<std::string> drawn;
};

class ComponentHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_backend = CreateHeadlessBackend(BackendOptions{});
        Engine::Get().Shutdown();
        Engine::Get().Init(m_backend.get(), "/nonexistent");
        // Layers are listed from back to front, and the drawing test relies on this order:
        // Background lies under UI, where the beacon draws, and Overlay lies above it.
        SortingLayers::Register({"Background", "Default", "UI", "Overlay"});
        GameObject* cam = Engine::Get().CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        beaconObject = Engine::Get().CreateObject("Beacon");
        beaconObject->SetPosition({2, 1, 0});
        beacon = beaconObject->AddComponent<Beacon>();
    }
    void TearDown() override { Engine::Get().Shutdown(); }
    // Takes a world position and turns it into the screen pixels that input events carry. Press
    // and release are queued at the same point, so the single frame at the end sees a complete
    // click.
    void Tap(Vec3 world) {
        Vec2 s = Engine::Get().WorldToScreen(world);
        for (InputType t : {InputType::PointerDown, InputType::PointerUp}) {
            InputEvent e;
            e.type = t;
            e.x = s.x;
            e.y = s.y;
            m_backend->InjectEvent(e);
        }
        Engine::Get().Frame();
    }
    std::unique_ptr<IBackend> m_backend;
    GameObject* beaconObject = nullptr;
    Beacon* beacon = nullptr;
};

}  // namespace

TEST_F(ComponentHooksTest, ItsTableCarriesItsNameOnce) {
    EXPECT_STREQ(beacon->TypeName(), "Beacon");
    EXPECT_EQ(&beacon->Type(), &Beacon::StaticType());
    // The beacon's table never sets this flag, so false is the default; the engine's own sprite
    // renderer has it set.
    EXPECT_FALSE(Beacon::StaticType().hooks.engine);
    EXPECT_TRUE(SpriteRenderer::StaticType().hooks.engine);
}

TEST_F(ComponentHooksTest, ItAdvancesWithTheFrameAndDrawsInItsSortingLayer) {
    // A sprite on a higher layer draws over the beacon; one on a lower layer under it.
    for (auto [name, layer] : {std::pair{"front", "Overlay"}, std::pair{"back", "Background"}}) {
        // The front sprite is made before the back one, and both after the beacon, so the expected
        // drawing order can only come from the layers and not from the order of creation.
        auto* sr = Engine::Get().CreateObject(name)->AddComponent<SpriteRenderer>();
        sr->sprite.texture = name;
        sr->sortingLayer = layer;
    }
    Engine::Get().Frame();
    Engine::Get().Frame();
    EXPECT_FLOAT_EQ(beacon->phase, 2.0f / 60.0f);
    RecordingRenderer r;
    Engine::Get().Draw(r);
    EXPECT_EQ(r.drawn, (std::vector<std::string>{"back", "beacon", "front"}));
    // Switched off, it neither advances nor draws.
    beacon->enabled = false;
    // The frame checks that the phase stands still at 2/60, the draw that the beacon is gone from
    // the list while both sprites remain.
    Engine::Get().Frame();
    Engine::Get().Draw(r);
    EXPECT_FLOAT_EQ(beacon->phase, 2.0f / 60.0f);
    EXPECT_EQ(r.drawn, (std::vector<std::string>{"back", "front"}));
}

TEST_F(ComponentHooksTest, ATapInsideItsOwnHitTestClicksItAndOneOutsideDoesNot) {
    Tap({2.3f, 1.2f, 0});
    EXPECT_EQ(beacon->clicks, 1);
    Tap({3, 1, 0});
    EXPECT_EQ(beacon->clicks, 1);
}

TEST_F(ComponentHooksTest, TheDumpHasItsHookKeysOnTheObjectAndItsFieldsUnderItsName) {
    // One frame moves the phase to 1/60, so the value found in the dump differs from the starting
    // zero.
    Engine::Get().Frame();
    nlohmann::json objects = StateDump::Objects();
    // Points into the array above, so that array must stay alive and unchanged while the pointer
    // is used.
    const nlohmann::json* found = nullptr;
    for (const auto& o : objects)
        if (o["name"] == "Beacon") found = &o;
    ASSERT_NE(found, nullptr);
    EXPECT_FLOAT_EQ((*found)["beaconPhase"].get<float>(), 1.0f / 60.0f);
    EXPECT_EQ((*found)["fields"]["Beacon"]["clicks"], 0);
    EXPECT_EQ((*found)["components"], nlohmann::json::array({"Beacon"}));
}
