// The engine's frame: lifecycle order, routines and their waits, messages, end-of-frame destroys,
// and pointer delivery through the headless backend's input queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/draw/SortingLayers.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiBuilder.h"

using namespace tr;

namespace {

// Runs the engine on the headless backend one frame at a time and checks the exact order in which
// things happen. The probe component's hooks, message handler and routine append short strings
// such as "a:start" to this shared log, which the tests compare whole or by its last entry. The
// fixture clears the log and starts the engine afresh for each test. Input events go into the
// backend's queue, so a test injects them first, then runs a frame, then reads the log.
std::vector<std::string> g_events;

class Probe : public Component {
public:
    // The handler is registered in the constructor, so a probe answers "Ping" even before its
    // first frame. An int payload is appended as text, giving "one:ping:7" for 7; another payload
    // type or none leaves the part after the last colon empty.
    explicit Probe(std::string tag = "p") : m_tag(std::move(tag)) {
        OnMessage("Ping", [this](const MessageArg& a) {
            g_events.push_back(
                m_tag + ":ping:" + (std::holds_alternative<int>(a) ? std::to_string(std::get<int>(a)) : ""));
        });
    }
    TR_COMPONENT(Probe);
    void OnCreate() override { g_events.push_back(m_tag + ":create"); }
    void OnStart() override { g_events.push_back(m_tag + ":start"); }
    void OnUpdate() override { ++updates; }
    void OnDestroyed() override { g_events.push_back(m_tag + ":destroyed"); }
    unsigned PointerEvents() const override { return kPointerClick | kPointerDrag | kPointerDown; }
    void OnPointerDown(const PointerEvent&) override { g_events.push_back(m_tag + ":down"); }
    void OnPointerClick(const PointerEvent&) override { g_events.push_back(m_tag + ":click"); }
    void OnBeginDrag(const PointerEvent&) override { g_events.push_back(m_tag + ":begin"); }
    void OnEndDrag(const PointerEvent&) override { g_events.push_back(m_tag + ":end"); }
    // Passes through the three kinds of wait in turn and logs the frame count after each, so
    // "a:r1@3" means the first wait ended while the count was 3. The part up to the first co_await
    // runs inside StartRoutine, before any further frame.
    Routine Waiter(float s) {
        g_events.push_back(m_tag + ":r0@" + std::to_string(Engine::Get().Time().frameCount));
        co_await WaitForSeconds{s};
        g_events.push_back(m_tag + ":r1@" + std::to_string(Engine::Get().Time().frameCount));
        co_await WaitForEndOfFrame{};
        g_events.push_back(m_tag + ":r2@" + std::to_string(Engine::Get().Time().frameCount));
        co_await WaitForNextFrame{};
        g_events.push_back(m_tag + ":r3@" + std::to_string(Engine::Get().Time().frameCount));
    }
    int updates = 0;

private:
    std::string m_tag;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        BackendOptions o;
        m_backend = CreateHeadlessBackend(o);
        // The engine is one shared instance, so whatever an earlier test left in it is dropped
        // before Init.
        Engine::Get().Shutdown();
        Engine::Get().Init(m_backend.get(), "/nonexistent");
        SortingLayers::Register({"Default", "UI"});
        GameObject* cam = Engine::Get().CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
    }
    // The engine holds only a raw pointer to the backend, so it is shut down here, before the
    // fixture's members, and the backend with them, are destroyed.
    void TearDown() override { Engine::Get().Shutdown(); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Get().Frame();
    }
    // Only queues the event; Frame() has to run before its effect can be checked. Several events
    // queued before one frame are handled in the order they were injected.
    void Input(InputType t, float x, float y) {
        InputEvent e;
        e.type = t;
        e.x = x;
        e.y = y;
        m_backend->InjectEvent(e);
    }
    std::unique_ptr<IBackend> m_backend;
};

}  // namespace

TEST_F(EngineTest, CreationAtOnceStartBeforeTheFirstStepAndObjectsMadeInAFrameStartNextFrame) {
    GameObject* a = Engine::Get().CreateObject("A");
    auto* p = a->AddComponent<Probe>("a");
    // AddComponent has already run OnCreate, while OnStart has not run yet: it waits for the frame
    // below.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:create"}));
    Frame();
    EXPECT_EQ(p->updates, 1);
    // Inactive objects are created when first switched on.
    GameObject* b = Engine::Get().CreateObject("B");
    // Switched off before the component is added, so that AddComponent finds an inactive object
    // and holds OnCreate back.
    b->activeSelf = false;
    b->AddComponent<Probe>("b");
    // The two entries are "a:create" and "a:start"; b has logged nothing.
    EXPECT_EQ(g_events.size(), 2u);
    b->SetActive(true);
    EXPECT_EQ(g_events.back(), "b:create");
    Frame();
    EXPECT_EQ(g_events.back(), "b:start");
}

TEST_F(EngineTest, RoutineWaitsResumeInTheirPhases) {
    auto* p = Engine::Get().CreateObject("A")->AddComponent<Probe>("a");
    // One frame first, so the routine starts at frame count 1 and "a:start" is out of the way
    // before the log is cleared.
    Frame();
    g_events.clear();
    p->StartRoutine("Waiter", p->Waiter(0.05f));  // 0.05 s = 3 frames of 1/60
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:r0@1"}));
    Frame(5);
    // The timed wait ends at count 3, the end-of-frame wait ends later in that same frame, and the
    // next-frame wait at count 4. Five frames are more than the routine needs, so the list also
    // shows that nothing runs after r3.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:r0@1", "a:r1@3", "a:r2@3", "a:r3@4"}));
}

TEST_F(EngineTest, RoutinesStopByNameAndEndWithTheirOwnerButNotWhenDisabled) {
    GameObject* a = Engine::Get().CreateObject("A");
    auto* p = a->AddComponent<Probe>("a");
    // A wait of one second is 60 frames, so the routine is still in its first wait when it is
    // stopped by name.
    p->StartRoutine("W", p->Waiter(1));
    p->enabled = false;
    EXPECT_TRUE(p->IsRoutineRunning("W"));
    p->StopRoutine("W");
    Frame();
    EXPECT_FALSE(p->IsRoutineRunning("W"));
    // The name is free again after the stop, and a disabled component can still start a routine.
    // The wait of 0.01 s is shorter than a frame, so the routine's timer comes due in the very
    // frame that destroys its owner.
    p->StartRoutine("W", p->Waiter(0.01f));
    Engine::Get().Destroy(a);
    EXPECT_TRUE(Engine::Get().Find("A") != nullptr);  // still there until the end of the frame
    Frame();
    EXPECT_EQ(Engine::Get().Find("A"), nullptr);
    EXPECT_EQ(Engine::Get().RoutineCount(), 0u);
    EXPECT_EQ(g_events.back(), "a:destroyed");
}

TEST_F(EngineTest, MessagesReachEveryComponentOfTheObjectAndAMissingReceiverIsFine) {
    GameObject* a = Engine::Get().CreateObject("A");
    a->AddComponent<Probe>("one");
    a->AddComponent<Probe>("two");
    g_events.clear();
    // No frame runs in this test: the calls reach the handlers at once, on components that have
    // not started, in the order the components were added.
    SendMessage(a, "Ping", 7);
    SendMessage(a, "NobodyListens");
    SendMessage(nullptr, "Ping");
    EXPECT_EQ(g_events, (std::vector<std::string>{"one:ping:7", "two:ping:7"}));
}

TEST_F(EngineTest, AMessageNobodyHandlesIsALogLineInDebugBuildsOnly) {
    GameObject* a = Engine::Get().CreateObject("A");
    a->AddComponent<Probe>("one");
    // Earlier lines are dropped, so the search below sees only what these two messages log.
    Log::Reset();
    SendMessage(a, "Ping", 1);
    // No handler has this name, while "Ping" above has one, so just this call may leave a line.
    SendMessage(a, "Pnig", 1);
    std::vector<std::string> lines;
    for (const auto& l : Log::Lines())
        if (l.find("no component handles it") != std::string::npos) lines.push_back(l);
#ifndef NDEBUG
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Pnig\" to A"), std::string::npos) << lines[0];
#else
    EXPECT_TRUE(lines.empty());
#endif
}

TEST_F(EngineTest, FindByPathSeesActiveObjectsOnlyAndTransformsCompose) {
    GameObject* a = Engine::Get().CreateObject("A");
    GameObject* b = Engine::Get().CreateObject("B", a);
    a->localPosition = {1, 2, 0};
    a->localRotation = 90;
    a->localScale = {2, 2, 1};
    b->localPosition = {1, 0, 0};
    // The parent's scale applies first, then its rotation, then its position: (1, 0) becomes (2,
    // 0), turned by 90 degrees (0, 2), and moved by (1, 2) it ends at (1, 4).
    Vec3 p = b->Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_EQ(Engine::Get().Find("A/B"), b);
    // With true the object keeps its place in the world: the height of 4 and the 90 degrees it had
    // from its parent become its own.
    b->SetParent(nullptr, true);
    EXPECT_NEAR(b->Position().y, 4, 1e-5);
    EXPECT_NEAR(b->Rotation(), 90, 1e-5);
    b->activeSelf = false;
    EXPECT_EQ(Engine::Get().Find("B"), nullptr);
}

TEST_F(EngineTest, APathBelowAnObjectSkipsEmptyNamesAndFindAnyAlsoSeesInactiveObjects) {
    GameObject* menu = Engine::Get().CreateObject("Menu");
    GameObject* panel = Engine::Get().CreateObject("Panel", menu);
    GameObject* button = Engine::Get().CreateObject("Button", panel);
    GameObject* hidden = Engine::Get().CreateObject("Hidden", panel);
    hidden->activeSelf = false;
    struct Case {
        const char* path;
        GameObject* found;
        GameObject* foundAny;
    };
    // Empty names between, before or after slashes are skipped, and a path with no names at all
    // gives the starting object itself. Names must match whole, so "Butto" does not find "Button".
    // The two result columns differ only for the inactive object.
    const Case cases[] = {
        {"Panel/Button", button, button},     {"Panel//Button", button, button},
        {"/Panel/Button/", button, button},   {"", menu, menu},
        {"Panel/Hidden", nullptr, hidden},    {"Panel/Butto", nullptr, nullptr},
        {"Panel/Button/X", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(menu->Find(c.path), c.found) << c.path;
        EXPECT_EQ(menu->FindAny(c.path), c.foundAny) << c.path;
    }
}

TEST_F(EngineTest, AnAbsolutePathLooksFromTheRootsOnlyARelativeOneAlsoBelowThem) {
    // Popup/Canvas/Button under a root "Popup", and a root "Canvas" of its own with a Panel.
    GameObject* popup = Engine::Get().CreateObject("Popup");
    GameObject* inner = Engine::Get().CreateObject("Canvas", popup);
    GameObject* innerButton = Engine::Get().CreateObject("Button", inner);
    GameObject* canvas = Engine::Get().CreateObject("Canvas");
    GameObject* panel = Engine::Get().CreateObject("Panel", canvas);
    struct Case {
        const char* path;
        GameObject* found;
    };
    // "Canvas/Button" shows the difference: the root Canvas has no Button, so the relative path
    // goes on to the Canvas inside Popup, while the absolute path stops with nothing. A lone slash
    // names no object and gives null.
    const Case cases[] = {
        {"/Canvas/Panel", panel},
        {"Canvas/Panel", panel},
        {"/Canvas/Button", nullptr},
        {"Canvas/Button", innerButton},
        {"/Popup/Canvas/Button", innerButton},
        {"/Canvas", canvas},
        {"/Panel", nullptr},
        {"/", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::Get().Find(c.path), c.found) << c.path;
    // The panel itself stays switched on; its inactive root alone is enough to hide it from the
    // search.
    canvas->activeSelf = false;
    EXPECT_EQ(Engine::Get().Find("/Canvas/Panel"), nullptr) << "only active roots";
}

TEST_F(EngineTest, ATapClicksADragDoesNotAndBlockingGroupsStopThePointer) {
    GameObject* item = Engine::Get().CreateObject("Item");
    item->AddComponent<Collider2D>()->size = {2, 2};
    item->AddComponent<Probe>("item");
    // Lets the item start, so that its create and start entries can be cleared before the pointer
    // events are compared.
    Frame();
    g_events.clear();
    Input(InputType::PointerDown, 960, 540);
    Frame();
    Input(InputType::PointerUp, 960, 540);
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"item:down", "item:click"}));
    g_events.clear();
    // Press, move and release all arrive in one frame and are still told apart. The 40-pixel move
    // turns the press into a drag, so the release ends the drag and gives no click.
    Input(InputType::PointerDown, 960, 540);
    Input(InputType::PointerMove, 1000, 540);
    Input(InputType::PointerUp, 1000, 540);
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"item:down", "item:begin", "item:end"}));

    // A full-screen layer with its group blocking takes the press; switched through, it does not.
    GameObject* canvas = ui::MakeCanvas("Canvas", "UI", 0);
    GameObject* block = ui::MakeStretch(canvas, "BlockAll");
    block->AddComponent<Image>();
    // The group is left as it was added, so this also checks that blocking is its default.
    auto* cg = block->AddComponent<CanvasGroup>();
    Frame();
    g_events.clear();
    Input(InputType::PointerDown, 960, 540);
    Input(InputType::PointerUp, 960, 540);
    Frame();
    EXPECT_TRUE(g_events.empty());
    // The image stays where it is; only the group's flag changes, and the same tap now reaches the
    // item behind it.
    cg->blocksRaycasts = false;
    Input(InputType::PointerDown, 960, 540);
    Input(InputType::PointerUp, 960, 540);
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"item:down", "item:click"}));
}

TEST_F(EngineTest, TheHeadlessClockIsExactlyOneSixtiethAFrame) {
    Frame(60);
    // The tolerance is tight enough to need a clock kept in double. Adding the float value of 1/60
    // sixty times would end about 5e-8 away from one second and fail.
    EXPECT_NEAR(Engine::Get().Time().time, 1.0, 1e-12);
    EXPECT_FLOAT_EQ(Engine::Get().Time().deltaTime, 1.0f / 60);
}
