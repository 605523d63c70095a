// What the engine knows about a kind of component: its name and the hooks that the frame, the draw pass,
// the pointer's hit test and the state dump call. A type says this once, where it is defined: the class
// body names it with TR_COMPONENT(Name); a type with hooks also declares `static ComponentHooks Hooks();`
// and fills them in its own source file. The engine walks these tables and never asks for concrete types.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <type_traits>

namespace tr {

class Component;
class DrawList;
struct UiDrawState;
struct HitQuery;
struct HitKey;

struct ComponentHooks {
    // Engine components write their state into the dumped object itself; game components go under "fields".
    bool engine = false;
    // Runs after every per-frame step, with the frame's scaled time (animators, particle systems).
    void (*advance)(Component&, float dt) = nullptr;
    // A visual of its own in the draw order (a sprite, a root canvas, a particle system).
    void (*collectDraw)(const Component&, DrawList&) = nullptr;
    // The opacity it gives everything under it (canvas groups).
    float (*groupAlpha)(const Component&) = nullptr;
    // Inside a canvas, before the object's graphics are drawn: fade (groups) or clip (masks) what is under
    // it.
    void (*enterUi)(const Component&, UiDrawState&) = nullptr;
    // A graphic inside a canvas; an object's graphics draw in rising uiDrawRank.
    void (*drawUi)(const Component&, UiDrawState&) = nullptr;
    int uiDrawRank = 0;
    // Does the pointer hit it? Fills the key that orders hits (the highest wins).
    bool (*hitTest)(const Component&, const HitQuery&, HitKey*) = nullptr;
    // Its engine-side state in the dumped object (text, sprite, colour, ...).
    void (*dump)(const Component&, nlohmann::json& object) = nullptr;
};

// The hooks of an engine component that has nothing but its dump to add.
inline ComponentHooks EngineHooks() {
    ComponentHooks h;
    h.engine = true;
    return h;
}

struct ComponentType {
    const char* name;
    ComponentHooks hooks;
    // Whether the type has a per-frame step (it defines OnUpdate) or an after-frame step (OnLateUpdate):
    // the frame calls only the types that do. TR_COMPONENT works both out from the class.
    bool steps = false;
    bool lateSteps = false;
};

// Does the type (or a base between it and Component) define this step? If not, its address is Component's.
template <class Step>
constexpr bool DefinesStep() {
    return !std::is_same_v<Step, void (Component::*)()>;
}

}  // namespace tr

// In a component's class body: the type's name and its table, once.
#define TR_COMPONENT(T)                                                                                    \
public:                                                                                                    \
    static const ::tr::ComponentType& StaticType() {                                                       \
        static const ::tr::ComponentType type{#T, T::Hooks(), ::tr::DefinesStep<decltype(&T::OnUpdate)>(), \
                                              ::tr::DefinesStep<decltype(&T::OnLateUpdate)>()};            \
        return type;                                                                                       \
    }                                                                                                      \
    const ::tr::ComponentType& Type() const override {                                                     \
        return StaticType();                                                                               \
    }                                                                                                      \
    static_assert(true)
