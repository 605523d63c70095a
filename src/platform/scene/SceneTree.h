// The scene tree: every live object and component by id, the roots in order, the registered scenes and
// templates, the creation steps that wait for a build to end, and destroys queued for the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/IdTable.h"

namespace tr {

class RoutineScheduler;

class SceneTree {
public:
    explicit SceneTree(RoutineScheduler& routines);
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // Drops every object, scene and template.
    void Clear();

    // ---- objects
    GameObject* CreateObject(const std::string& name, GameObject* parent);
    void Destroy(GameObject* go);  // takes effect at the end of the frame
    bool IsAlive(uint64_t objectId) const { return m_objects.Contains(objectId); }
    GameObject* ObjectById(uint64_t objectId) const;
    Component* ComponentById(uint64_t componentId) const;
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_roots; }
    // "/Canvas/BlockAll": that path from an active root only. "Canvas/BlockAll": from a root, else below the
    // first active object named "Canvas" that has it. "BlockAll": the first active object of that name.
    GameObject* Find(const std::string& pathOrName) const;
    GameObject* FindByName(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const;
    // Every created component of an active object, as pairs that stay safe to check after callbacks.
    std::vector<std::pair<Component*, uint64_t>> ActiveComponents() const;
    void DontDestroyOnLoad(GameObject* go);

    // ---- scenes and templates
    void RegisterScene(const std::string& name, std::function<void()> builder);
    bool HasScene(const std::string& name) const { return m_scenes.count(name) != 0; }
    bool RequestLoad(const std::string& name, std::string* error);
    bool RequestLoadAsync(const std::string& name, std::string* error);
    // The scene to load at the end of this frame, if any (a background load counts down its frames here).
    std::string TakeLoadRequest();
    const std::string& ActiveSceneName() const { return m_sceneName; }
    // Everything but what survives loads goes; then the scene's builder runs. False for an unknown scene.
    bool Load(const std::string& name);
    void RegisterTemplate(const std::string& path, std::function<GameObject*()> factory);
    // A family of templates whose paths start with prefix ("Items/Room3/"), registered by registerAll the
    // first time one of those paths is asked for: what it costs to find them is paid only when needed.
    void RegisterTemplateFamily(const std::string& prefix, std::function<void()> registerAll);
    bool HasTemplate(const std::string& path) const;
    GameObject* Instantiate(const std::string& path, GameObject* parent);
    void BeginBuild();
    void EndBuild();

    // End of the frame: queued destroys take effect.
    void ProcessDestroys();

private:
    friend class GameObject;
    void OnComponentAdded(Component* c);
    void CreatePending(GameObject* go);
    std::unique_ptr<GameObject> DetachRoot(GameObject* go);
    void AdoptRoot(std::unique_ptr<GameObject> go);
    int RootIndex(const GameObject* go) const;

    // The first answer pick gives over the active objects, roots in order, each before its children.
    template <class Pick>
    GameObject* FirstActiveObject(const Pick& pick) const;
    void UnregisterTree(GameObject* go);
    void EndComponents(const std::vector<GameObject*>& tree);
    static std::string UnknownScene(const std::string& name);

    // A room holds a few hundred objects and twice as many components; the tables start that big.
    static constexpr size_t kObjectsReserved = 2048;
    static constexpr size_t kComponentsReserved = 4096;

    RoutineScheduler& m_routines;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<std::unique_ptr<GameObject>> m_graveyard;
    std::vector<GameObject*> m_destroyQueue;
    IdTable<GameObject> m_objects{kObjectsReserved};
    IdTable<Component> m_components{kComponentsReserved};
    uint64_t m_nextId = 1;
    std::map<std::string, std::function<void()>> m_scenes;
    // Registers the family path belongs to, if it is still waiting.
    void RegisterFamilyOf(const std::string& path) const;
    // (mutable: a family is registered when a look-up first needs it)
    mutable std::map<std::string, std::function<GameObject*()>> m_templates;
    mutable std::map<std::string, std::function<void()>> m_templateFamilies;
    std::string m_sceneName;
    std::string m_pendingScene;
    int m_asyncFrames = -1;
    std::string m_asyncScene;
    int m_buildDepth = 0;
    std::vector<Component*> m_pendingCreate;
};

}  // namespace tr
