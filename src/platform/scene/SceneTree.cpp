/*
 * Owns the game's objects and decides when their component callbacks run. New objects and
 * components get an id and go into the lookup tables. OnCreate runs at once for a component added
 * to an active object, but waits for the outermost EndBuild while a scene or template is being
 * built. Destroy only queues; ProcessDestroys later runs the callbacks, takes the objects out of
 * the tables and the tree, and parks them so that old pointers stay readable until the next load.
 * A load request is likewise only stored, for TakeLoadRequest to hand out and Load to carry out.
 */
#include "platform/scene/SceneTree.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/routine/RoutineScheduler.h"

namespace tr {

namespace {
// Parents come before their children, and inactive objects are included, since they have to be
// ended too.
void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (auto& ch : go->Children()) CollectTree(ch.get(), out);
}

// Every frame: the created components of active objects, each object before its children. An object is
// only reached through active parents, so it is active in the hierarchy.
void CollectActive(const GameObject* g, std::vector<std::pair<Component*, uint64_t>>& out) {
    if (g->destroyed || !g->activeSelf) return;
    for (auto& c : g->Components())
        if (c->created) out.push_back({c.get(), c->id});
    for (size_t i = 0; i < g->Children().size(); ++i) CollectActive(g->Children()[i].get(), out);
}

// The same walk as ForEachObject over active objects, but it stops at the first object for which pick
// gives an answer: a search by name or path no longer visits the rest of the scene.
template <class Pick>
GameObject* FirstActive(GameObject* g, const Pick& pick) {
    if (g->destroyed || !g->activeSelf) return nullptr;
    if (GameObject* found = pick(g)) return found;
    for (size_t i = 0; i < g->Children().size(); ++i)
        if (GameObject* found = FirstActive(g->Children()[i].get(), pick)) return found;
    return nullptr;
}
}  // namespace

// The scheduler is kept by reference, so it must outlive the tree.
SceneTree::SceneTree(RoutineScheduler& routines) : m_routines(routines) {}

// Frees the objects without running OnDestroyed. The id counter is not rewound, so an id held from
// before can't match something made afterwards.
void SceneTree::Clear() {
    for (auto& r : m_roots) UnregisterTree(r.get());
    m_roots.clear();
    m_graveyard.clear();
    m_destroyQueue.clear();
    m_objects.Clear();
    m_components.Clear();
    m_scenes.clear();
    m_templates.clear();
    m_templateFamilies.clear();
    m_pendingCreate.clear();
    m_sceneName.clear();
    m_pendingScene.clear();
    m_asyncScene.clear();
    m_asyncFrames = -1;
    m_buildDepth = 0;
}

// ---------------------------------------------------------------- objects

GameObject* SceneTree::CreateObject(const std::string& name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(name);
    // Objects and components draw from the same counter, which starts at 1, so 0 is never given
    // out and an object never shares an id with a component.
    go->id = m_nextId++;
    GameObject* raw = go.get();
    m_objects.Set(raw->id, raw);
    if (parent)
        parent->AdoptChild(std::move(go));
    else
        m_roots.push_back(std::move(go));
    return raw;
}

GameObject* SceneTree::ObjectById(uint64_t objectId) const {
    return m_objects.Get(objectId);
}

Component* SceneTree::ComponentById(uint64_t componentId) const {
    return m_components.Get(componentId);
}

// A component takes one of three ways: queued during a build, created now on an active object, or
// left uncreated on an inactive one until CreatePending reaches it.
void SceneTree::OnComponentAdded(Component* c) {
    c->id = m_nextId++;
    m_components.Set(c->id, c);
    if (m_buildDepth > 0) {
        m_pendingCreate.push_back(c);
    } else if (c->gameObject->ActiveInHierarchy()) {
        // Set before the call, so that activation code reached from within OnCreate does not
        // create the component a second time.
        c->created = true;
        c->OnCreate();
    }
}

void SceneTree::BeginBuild() {
    if (m_buildDepth++ == 0) m_pendingCreate.reserve(kComponentsReserved);
}

// Only the outermost call does the work: after two BeginBuild calls the first EndBuild takes the
// depth from 2 to 1 and returns, the second reaches 0 and runs the waiting OnCreate calls.
void SceneTree::EndBuild() {
    if (--m_buildDepth > 0) return;
    m_buildDepth = 0;
    // Moved out before the callbacks, because an OnCreate may itself open a build and push to
    // m_pendingCreate while this loop runs.
    auto pending = std::move(m_pendingCreate);
    m_pendingCreate.clear();
    for (Component* c : pending) {
        // An earlier OnCreate in this loop can have created this component or switched its object
        // off. One skipped as inactive stays uncreated until its object is activated.
        if (!ComponentById(c->id) || c->created || !c->gameObject->ActiveInHierarchy()) continue;
        c->created = true;
        c->OnCreate();
    }
}

// Handles the active part of the subtree under go: components already created hear OnBecameActive,
// the others get their first OnCreate or join the build's queue. It looks at go and below, not at
// the parents of go.
void SceneTree::CreatePending(GameObject* go) {
    std::vector<Component*> list;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!g->activeSelf) return;
        for (auto& c : g->Components()) list.push_back(c.get());
        for (auto& ch : g->Children()) walk(ch.get());
    };
    walk(go);
    // The list is complete before the first callback, since a callback may add or move objects and
    // upset a walk in progress.
    for (Component* c : list) {
        if (!ComponentById(c->id)) continue;
        if (c->created) {
            c->OnBecameActive();
        } else if (m_buildDepth > 0) {
            m_pendingCreate.push_back(c);
        } else {
            c->created = true;
            c->OnCreate();
        }
    }
}

void SceneTree::Destroy(GameObject* go) {
    // Null, an object already ended and one already in the queue are ignored, so calling this
    // twice is harmless.
    if (!go || go->destroyed) return;
    if (std::find(m_destroyQueue.begin(), m_destroyQueue.end(), go) != m_destroyQueue.end()) return;
    m_destroyQueue.push_back(go);
}

// Touches the id tables only; the objects still exist and still belong to their parent or to the
// roots. From here on IsAlive is false for them.
void SceneTree::UnregisterTree(GameObject* go) {
    for (auto& c : go->Components()) m_components.Erase(c->id);
    m_objects.Erase(go->id);
    for (auto& ch : go->Children()) UnregisterTree(ch.get());
}

// The whole tree is marked first, so a destroy callback never finds a sibling that is going too.
void SceneTree::EndComponents(const std::vector<GameObject*>& tree) {
    for (GameObject* g : tree) g->destroyed = true;
    for (GameObject* g : tree)
        for (auto& c : g->Components()) {
            // Routines are stopped before OnDestroyed, and by pointer and id together.
            m_routines.StopAll(c.get(), c->id);
            c->OnDestroyed();
        }
}

void SceneTree::ProcessDestroys() {
    // OnDestroyed may queue more objects. They land in the fresh queue and go in another round of
    // this same call, not a frame later.
    while (!m_destroyQueue.empty()) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (GameObject* go : queue) {
            // With a parent and its child both queued, parent first, the parent's turn unregisters
            // the child as well, so the child is skipped here.
            if (!IsAlive(go->id) || go->destroyed) continue;
            std::vector<GameObject*> tree;
            CollectTree(go, tree);
            EndComponents(tree);
            UnregisterTree(go);
            std::unique_ptr<GameObject> own = go->Parent() ? go->Parent()->DetachChild(go) : DetachRoot(go);
            // Kept until the next scene load, so pointers held this scene stay readable.
            if (own) m_graveyard.push_back(std::move(own));
        }
    }
    m_routines.Sweep();
}

std::unique_ptr<GameObject> SceneTree::DetachRoot(GameObject* go) {
    for (auto it = m_roots.begin(); it != m_roots.end(); ++it) {
        if (it->get() == go) {
            // Ownership is taken out before the erase, which would otherwise delete the object.
            auto own = std::move(*it);
            m_roots.erase(it);
            return own;
        }
    }
    return nullptr;
}

void SceneTree::AdoptRoot(std::unique_ptr<GameObject> go) {
    go->SetParentPointer(nullptr);
    m_roots.push_back(std::move(go));
}

int SceneTree::RootIndex(const GameObject* go) const {
    for (size_t i = 0; i < m_roots.size(); ++i)
        if (m_roots[i].get() == go) return static_cast<int>(i);
    return -1;
}

// An inactive object hides its whole subtree unless includeInactive is set, even children that are
// active themselves.
void SceneTree::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (g->destroyed) return;
        if (!includeInactive && !g->activeSelf) return;
        fn(g);
        // Walked by index with the size read again on each step, because fn may add children and
        // make iterators invalid. Children appended meanwhile are visited too.
        for (size_t i = 0; i < g->Children().size(); ++i) walk(g->Children()[i].get());
    };
    for (size_t i = 0; i < m_roots.size(); ++i) walk(m_roots[i].get());
}

std::vector<std::pair<Component*, uint64_t>> SceneTree::ActiveComponents() const {
    std::vector<std::pair<Component*, uint64_t>> list;
    // The number of registered components is an upper bound, so the list doesn't have to grow
    // during the walk.
    list.reserve(m_components.Size());
    for (size_t i = 0; i < m_roots.size(); ++i) CollectActive(m_roots[i].get(), list);
    return list;
}

template <class Pick>
GameObject* SceneTree::FirstActiveObject(const Pick& pick) const {
    for (size_t i = 0; i < m_roots.size(); ++i)
        if (GameObject* found = FirstActive(m_roots[i].get(), pick)) return found;
    return nullptr;
}

GameObject* SceneTree::FindByName(const std::string& name) const {
    return FirstActiveObject(
        [&](GameObject* g) { return g->name == name && g->ActiveInHierarchy() ? g : nullptr; });
}

GameObject* SceneTree::Find(const std::string& pathOrName) const {
    if (!pathOrName.empty() && pathOrName[0] == '/') {
        // Absolute: from a root, and nowhere else.
        const std::string path = pathOrName.substr(1);
        const auto slash = path.find('/');
        // Without a second slash this takes the whole string: "/Canvas" gives "Canvas", while
        // "/Canvas/BlockAll" gives "Canvas" and leaves "BlockAll" to look up below it.
        const std::string first = path.substr(0, slash);
        for (auto& r : m_roots)
            if (!r->destroyed && r->activeSelf && r->name == first) {
                if (slash == std::string::npos) return r.get();
                if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
            }
        return nullptr;
    }
    auto slash = pathOrName.find('/');
    if (slash == std::string::npos) return FindByName(pathOrName);
    std::string first = pathOrName.substr(0, slash), rest = pathOrName.substr(slash + 1);
    // Roots are tried first, so a root "Canvas" wins over a deeper object of that name. A root
    // that lacks the rest is passed over and the search goes on.
    for (auto& r : m_roots)
        if (!r->destroyed && r->activeSelf && r->name == first)
            if (GameObject* g = r->Find(rest)) return g;
    // Not from a root: the first active object of that name that has the rest below it.
    return FirstActiveObject(
        [&](GameObject* g) { return g->name == first && g->ActiveInHierarchy() ? g->Find(rest) : nullptr; });
}

GameObject* SceneTree::FindWithTag(const std::string& tag) const {
    return FirstActiveObject(
        [&](GameObject* g) { return g->tag == tag && g->ActiveInHierarchy() ? g : nullptr; });
}

std::vector<GameObject*> SceneTree::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject* g) {
            if (g->tag == tag && g->ActiveInHierarchy()) out.push_back(g);
        },
        false);
    return out;
}

// The mark goes on the topmost parent, because Load looks at roots only; the whole tree around go
// therefore survives.
void SceneTree::DontDestroyOnLoad(GameObject* go) {
    GameObject* root = go;
    while (root->Parent()) root = root->Parent();
    root->dontDestroyOnLoad = true;
}

// ---------------------------------------------------------------- scenes and templates

std::string SceneTree::UnknownScene(const std::string& name) {
    return "Scene '" + name + "' couldn't be loaded because it is not a scene of the game";
}

void SceneTree::RegisterScene(const std::string& name, std::function<void()> builder) {
    m_scenes[name] = std::move(builder);
}

bool SceneTree::RequestLoad(const std::string& name, std::string* error) {
    if (!HasScene(name)) {
        if (error) *error = UnknownScene(name);
        return false;
    }
    // A later request in the same frame replaces this one.
    m_pendingScene = name;
    return true;
}

bool SceneTree::RequestLoadAsync(const std::string& name, std::string* error) {
    if (!HasScene(name)) {
        if (error) *error = UnknownScene(name);
        return false;
    }
    m_asyncScene = name;
    // TakeLoadRequest counts 3, 2, 1, 0, so its third call from now returns the scene.
    m_asyncFrames = 3;
    return true;
}

std::string SceneTree::TakeLoadRequest() {
    if (m_asyncFrames > 0 && --m_asyncFrames == 0) {
        m_asyncFrames = -1;
        // When the countdown ends, the background scene replaces a direct request still waiting.
        m_pendingScene = m_asyncScene;
        m_asyncScene.clear();
    }
    // Hands the name out once and leaves it empty, which means that nothing is to be loaded.
    return std::exchange(m_pendingScene, std::string());
}

bool SceneTree::Load(const std::string& name) {
    auto it = m_scenes.find(name);
    if (it == m_scenes.end()) return false;
    // Everything of the old scene goes at once, except what survives loads.
    std::vector<GameObject*> doomed;
    // Collected first, because DetachRoot below erases from m_roots.
    for (auto& r : m_roots)
        if (!r->dontDestroyOnLoad) doomed.push_back(r.get());
    // The callbacks of all doomed trees run before the first object is freed, so an OnDestroyed
    // can still read objects of another doomed tree.
    for (GameObject* go : doomed) {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        EndComponents(tree);
    }
    m_routines.Sweep();
    for (GameObject* go : doomed) {
        UnregisterTree(go);
        auto own = DetachRoot(go);
        own.reset();
    }
    // Pointers held from the old scene end here. The queue is dropped with them, as it may point
    // to objects just freed.
    m_graveyard.clear();
    m_destroyQueue.clear();
    m_sceneName = name;
    // The builder runs inside a build, so an OnCreate finds the whole scene in place and not just
    // what was made before it.
    BeginBuild();
    it->second();
    EndBuild();
    return true;
}

void SceneTree::RegisterTemplate(const std::string& path, std::function<GameObject*()> factory) {
    m_templates[path] = std::move(factory);
}

void SceneTree::RegisterTemplateFamily(const std::string& prefix, std::function<void()> registerAll) {
    m_templateFamilies[prefix] = std::move(registerAll);
}

void SceneTree::RegisterFamilyOf(const std::string& path) const {
    // One family is registered per look-up, the first match in key order: with "Items/" and
    // "Items/Room3/" both waiting, "Items/Room3/Lamp" takes "Items/".
    for (auto it = m_templateFamilies.begin(); it != m_templateFamilies.end(); ++it) {
        if (!path.starts_with(it->first)) continue;
        // Taken out first: what it registers may look templates up again.
        std::function<void()> registerAll = std::move(it->second);
        m_templateFamilies.erase(it);
        registerAll();
        return;
    }
}

bool SceneTree::HasTemplate(const std::string& path) const {
    if (!m_templates.count(path)) RegisterFamilyOf(path);
    return m_templates.count(path) != 0;
}

GameObject* SceneTree::Instantiate(const std::string& path, GameObject* parent) {
    if (!m_templates.count(path)) RegisterFamilyOf(path);
    auto it = m_templates.find(path);
    if (it == m_templates.end()) {
        Log::Error("missing template: " + path);
        return nullptr;
    }
    // Holding the build open lets the new object get its parent before any OnCreate runs. Inside a
    // larger build, creation waits for that one to end.
    BeginBuild();
    GameObject* go = it->second();
    if (go && parent) go->SetParent(parent, false);
    EndBuild();
    return go;
}

}  // namespace tr
