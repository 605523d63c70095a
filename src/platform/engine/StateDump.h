// The state dump: scene, frame, time, every game class's static fields, every object, the preference
// store, the sounds played, the ad calls and the log, as one JSON document.
#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <stack>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Component.h"

namespace tr {

// How many fields an aggregate has: the longest brace list it accepts, one field per element.
namespace detail {
struct AnyField {
    template <class T>
    operator T() const;  // NOLINT: only ever used unevaluated
};
template <class S, class... A>
constexpr std::size_t FieldCount() {
    if constexpr (requires { S{A{}..., AnyField{}}; })
        return FieldCount<S, A..., AnyField>();
    else
        return sizeof...(A);
}
}  // namespace detail

class StateDump {
public:
    // A game class registers how to dump its static fields, under its class name.
    // reset puts every static of the class back to its program-start value (the test fixture calls them all).
    static void RegisterStatics(const std::string& className, std::function<nlohmann::json()> dump,
                                std::function<void()> reset = nullptr);

    // A class whose statics live in one struct (named with TR_DUMP_FIELDS): the dump reads the struct,
    // reset assigns a fresh one, then runs alsoReset if given.
    template <class S>
    static void RegisterStatics(const std::string& className, S& statics,
                                std::function<void()> alsoReset = nullptr) {
        static_assert(detail::FieldCount<S>() == S::kDumpedFields,
                      "every field of a statics struct is dumped");
        RegisterStatics(
            className, [&statics] { return nlohmann::json(statics); },
            [&statics, alsoReset] {
                statics = S{};
                if (alsoReset) alsoReset();
            });
    }

    static void ResetAllStatics();
    static nlohmann::json Build();
    static nlohmann::json Objects();
    static void Reset();
};

}  // namespace tr

// Inside a statics struct or a component's fields struct: its fields by name, for the dump. The
// registration (statics) and DumpFieldsOf (components) check that none is left out. The writer is a
// template so that a field may point to a type the header only declares.
#define TR_DUMP_ONE_FIELD(field) +1
#define TR_DUMP_FIELDS(Type, ...)                                                    \
    static constexpr std::size_t kDumpedFields =                                     \
        0 NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TR_DUMP_ONE_FIELD, __VA_ARGS__)); \
    template <class J>                                                               \
    requires std::is_same_v<J, nlohmann::json>                                       \
    friend void to_json(J& nlohmann_json_j, const Type& nlohmann_json_t) {           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))     \
    }

namespace tr {
// A component's dumped fields live in one aggregate it inherits, named with TR_DUMP_FIELDS: its
// DumpFields writes them with this (then anything worked out rather than stored). A field added to the
// struct but not named stops the build.
template <class F>
void DumpFieldsOf(const F& fields, nlohmann::json& out) {
    static_assert(detail::FieldCount<F>() == F::kDumpedFields,
                  "every field of a component's fields struct is dumped");
    out.update(nlohmann::json(fields));
}
}  // namespace tr

// A live object held by a static reads as the object's path (null once it is gone); a stack as an
// array, newest first. An object or a component pointed to reads as the object's path (null for none), a
// point as [x, y, z], a value of an enum that has a ToString as its name.
namespace nlohmann {
template <>
struct adl_serializer<tr::GameObject*> {
    static void to_json(json& j, const tr::GameObject* go) { j = tr::RefJson(go); }
};
template <class T>
requires std::is_base_of_v<tr::Component, T>
struct adl_serializer<T*> {
    static void to_json(json& j, const T* c) { j = tr::RefJson(c ? c->gameObject : nullptr); }
};
template <class E>
requires std::is_enum_v<E> && requires(E e) {
    ToString(e);
}
struct adl_serializer<E> {
    static void to_json(json& j, E e) { j = ToString(e); }
};
template <>
struct adl_serializer<tr::Vec3> {
    static void to_json(json& j, tr::Vec3 v) { j = tr::VecJson(v); }
};
template <class T>
struct adl_serializer<tr::Ref<T>> {
    static void to_json(json& j, const tr::Ref<T>& r) {
        T* p = r.Get();
        j = tr::RefJson(p ? p->gameObject : nullptr);
    }
};
template <class T>
struct adl_serializer<std::stack<T>> {
    static void to_json(json& j, std::stack<T> s) {
        j = json::array();
        for (; !s.empty(); s.pop()) j.push_back(s.top());
    }
};
}  // namespace nlohmann
