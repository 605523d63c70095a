/*
 * Keeps the scene tree and works out world transforms from it. Each object stores only local
 * values, so world position, rotation and scale are recomputed on demand by walking the parent
 * chain, with nothing cached to invalidate. A parent owns its children through unique_ptr, while
 * parentless objects belong to the engine's tree, so moving an object hands its ownership from one
 * list to the other. When an object becomes active in the hierarchy by a switch or a move, the
 * tree is told to create what is pending.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/engine/Engine.h"

namespace tr {

// The product applies o first and this transform second, so a parent's matrix goes on the left.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis makes the matrix singular; the identity comes back instead of a
    // division by zero.
    if (std::fabs(det) < 1e-12f) return Affine{};
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the already inverted linear part: undoing p' = L*p + t gives p = L⁻¹*p' - L⁻¹*t.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

int GameObject::SiblingIndex() const {
    if (!m_parent) return Engine::Get().Tree().RootIndex(this);
    auto& v = m_parent->m_children;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& v = m_parent->m_children;
    int cur = SiblingIndex();
    if (cur < 0) return;
    auto own = std::move(v[static_cast<size_t>(cur)]);
    v.erase(v.begin() + cur);
    // Clamped after the removal, so index counts the remaining siblings: in A, B, C, moving A to 1
    // gives B, A, C, and moving it to 3 is clamped to 2, the end.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, std::move(own));
}

void GameObject::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == m_parent) return;
    // The world pose and active state depend on the parent chain, so they must be read before the
    // detach.
    Vec3 wp = Position();
    float wr = Rotation();
    Vec3 ws = LossyScale();
    bool wasActive = ActiveInHierarchy();
    std::unique_ptr<GameObject> self =
        m_parent ? m_parent->DetachChild(this) : Engine::Get().Tree().DetachRoot(this);
    if (parent)
        parent->AdoptChild(std::move(self));
    else
        Engine::Get().Tree().AdoptRoot(std::move(self));
    if (keepWorld) {
        SetPosition(wp);
        SetRotation(wr);
        // Dividing by the new parent's scale restores the world scale: 6 under a parent of 2 is
        // stored as 3. An axis where the parent's scale is 0 takes the world value undivided.
        Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                      ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    if (!wasActive && ActiveInHierarchy()) Engine::Get().Tree().CreatePending(this);
}

// Follows the first matching child at each level and never backtracks to a later sibling of the
// same name. An empty path yields the starting object itself.
static GameObject* FindPath(const GameObject* from, std::string_view path, bool activeOnly) {
    const GameObject* cur = from;
    // Each name is compared in place; empty names ("a//b", a leading "/") are skipped.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->Children()) {
            if (c->destroyed || c->name != part) continue;
            if (activeOnly && !c->activeSelf) continue;
            next = c.get();
            break;
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::Find(const std::string& path) const {
    // The walk tests only activeSelf below this object, so its own ancestors are checked here.
    if (!ActiveInHierarchy()) return nullptr;
    return FindPath(this, path, true);
}

GameObject* GameObject::FindAny(const std::string& path) const {
    return FindPath(this, path, false);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* g = this; g; g = g->m_parent)
        if (!g->activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    // Under an inactive ancestor only the flag changes.
    if (active && ActiveInHierarchy()) Engine::Get().Tree().CreatePending(this);
}

// Scales first, then rotates: at 90 degrees with scale (2, 1), the local point (1, 0) lands at (0,
// 2) from the object's position.
Affine GameObject::LocalMatrix() const {
    float r = localRotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    Affine m;
    m.a = cs * localScale.x;
    m.b = sn * localScale.x;
    m.c = -sn * localScale.y;
    m.d = cs * localScale.y;
    m.tx = localPosition.x;
    m.ty = localPosition.y;
    return m;
}

Affine GameObject::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (const GameObject* p = m_parent; p; p = p->m_parent) m = p->LocalMatrix() * m;
    return m;
}

Vec3 GameObject::Position() const {
    Affine m = WorldMatrix();
    float z = localPosition.z;
    // The affine has no z, so depth is a plain sum of local z values, untouched by scale.
    for (const GameObject* p = m_parent; p; p = p->m_parent) z += p->localPosition.z;
    return {m.tx, m.ty, z};
}

void GameObject::SetPosition(Vec3 world) {
    float pz = 0;
    for (const GameObject* p = m_parent; p; p = p->m_parent) pz += p->localPosition.z;
    if (m_parent) {
        Vec2 l = m_parent->WorldMatrix().Inverse().Apply({world.x, world.y});
        localPosition = {l.x, l.y, world.z - pz};
    } else {
        localPosition = world;
    }
}

float GameObject::Rotation() const {
    float r = localRotation;
    for (const GameObject* p = m_parent; p; p = p->m_parent) r += p->localRotation;
    return r;
}

void GameObject::SetRotation(float worldDegrees) {
    // Angles add along the chain: for 90 degrees in the world under a parent at 30, 60 is stored.
    float pr = m_parent ? m_parent->Rotation() : 0;
    localRotation = worldDegrees - pr;
}

Vec3 GameObject::LossyScale() const {
    Vec3 s = localScale;
    for (const GameObject* p = m_parent; p; p = p->m_parent)
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
    return WorldMatrix().Inverse().Apply(world);
}
Vec2 GameObject::TransformPoint(Vec2 local) const {
    return WorldMatrix().Apply(local);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    // Most objects carry a few components: one allocation instead of growing one by one.
    if (m_components.empty()) m_components.reserve(kComponentsReserved);
    c->gameObject = this;
    // The raw pointer is taken before the move empties c; the tree is notified only once the
    // component has its owner and is in the list.
    Component* raw = c.get();
    m_components.push_back(std::move(c));
    Engine::Get().Tree().OnComponentAdded(raw);
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == child) {
            auto own = std::move(*it);
            m_children.erase(it);
            // Cleared so the detached object no longer points to its old parent; the caller now
            // owns it. An object that is not a direct child gives null.
            own->m_parent = nullptr;
            return own;
        }
    }
    return nullptr;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    if (m_children.empty()) m_children.reserve(kChildrenReserved);
    child->m_parent = this;
    // A negative index, the default, or one past the end appends.
    if (index < 0 || index >= static_cast<int>(m_children.size()))
        m_children.push_back(std::move(child));
    else
        m_children.insert(m_children.begin() + index, std::move(child));
}

std::string PathOf(const GameObject* go) {
    std::string p;
    for (const GameObject* g = go; g; g = g->Parent()) p = p.empty() ? g->name : g->name + "/" + p;
    return p;
}

}  // namespace tr
