// A scene object: name, tag, collision layer, active flag, a 2D transform, ordered children, components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/BlockRecycler.h"
#include "platform/scene/Component.h"

namespace tr {

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
};

// A final component type that names itself (TR_COMPONENT in its own body): a component is a T exactly
// when its type table is T's.
template <class T>
constexpr bool IsExactType() {
    if constexpr (std::is_final_v<T>)
        return std::is_same_v<decltype(&T::Type), const ComponentType& (T::*)() const>;
    else
        return false;
}
template <class T>
inline constexpr bool kExactType = IsExactType<T>();

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    // Objects of a scene come and go together: their memory is recycled.
    static void* operator new(size_t size) { return BlockRecycler::Allocate(size); }
    static void operator delete(void* p, size_t size) noexcept { BlockRecycler::Free(p, size); }

    std::string name;
    std::string tag = "Untagged";
    std::string layer = "Default";  // collision layer
    uint64_t id = 0;

    // ---- hierarchy
    GameObject* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    GameObject* Child(int i) const { return m_children.at(static_cast<size_t>(i)).get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Moves this object under parent (nullptr: a root of the scene). keepWorld keeps its place in the world.
    void SetParent(GameObject* parent, bool keepWorld = true);
    // Finds an active descendant by a slash-separated path of names ("PopUps/PopUpRate").
    GameObject* Find(const std::string& path) const;
    // Any descendant, active or not, by path (for scene builders).
    GameObject* FindAny(const std::string& path) const;

    // ---- active state
    bool activeSelf = true;
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool destroyed = false;  // queued or done; a destroyed object is never found again
    bool dontDestroyOnLoad = false;

    // ---- transform (rotation: degrees about the view axis)
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 TransformPoint(Vec2 local) const;

    // ---- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        if constexpr (kExactType<T>) {
            // Nothing derives from T: comparing its table is the same test as a cast, without the cast.
            for (auto& c : m_components)
                if (&c->Type() == &T::StaticType()) return static_cast<T*>(c.get());
        } else {
            for (auto& c : m_components)
                if (auto p = dynamic_cast<T*>(c.get())) return p;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto p = GetComponent<T>()) return p;
        for (auto& ch : m_children)
            if (auto p = ch->GetComponentInChildren<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    void AttachComponent(std::unique_ptr<Component> c);

    // Internal: the engine takes ownership of children when it reparents or destroys.
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    void SetParentPointer(GameObject* p) { m_parent = p; }

private:
    static constexpr size_t kComponentsReserved = 4;
    static constexpr size_t kChildrenReserved = 4;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace tr
