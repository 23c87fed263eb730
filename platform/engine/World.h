#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/PassList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class RendererRegistry;
class Scene;

/// The engine's registry of scenes, objects and components, and the lifecycle driver.
/// Game code uses GameObject, Object and SceneManager; this is their back end.
class World {
public:
    static World& Get();
    /// Frees every object and scene without callbacks and starts over (tests, restart).
    static void Reset();

    GameObject* CreateObject(std::string name);
    void Reparent(GameObject* child, GameObject* parent);
    /// Roots of every loaded scene and of the don't-destroy scene, in creation order.
    std::vector<GameObject*> AllRoots() const;
    std::vector<GameObject*> RootsOf(const Scene* scene) const;

    Scene* CreateScene(std::string name, int buildIndex);
    /// Destroys the scene's objects at once (OnDisable, OnDestroy) and forgets the scene.
    void UnloadScene(Scene* scene);
    Scene* ActiveScene() const { return _active; }
    void SetActiveScene(Scene* scene) { _active = scene; }
    Scene* DontDestroyScene() const { return _ddol.get(); }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    void MoveToScene(GameObject* root, Scene* scene);
    /// New objects go to this scene while it is being built (null: the active scene).
    void SetBuildTarget(Scene* scene) { _buildTarget = scene; }

    /// While deferred, components added are awakened only by EndDeferredAwake, so every
    /// Awake of a scene sees the whole scene. Nests.
    void BeginDeferredAwake() { ++_deferAwake; }
    void EndDeferredAwake();

    // Lifecycle, called by GameObject and Component.
    void OnComponentAdded(Component* c);
    void OnActiveChanged(GameObject* go, bool wasActive);
    void OnComponentEnabledChanged(Component* c);
    bool Destroy(Object* object);
    void DestroyImmediate(Object* object);
    /// Builds an object with its hierarchy held inactive, then releases it: every Awake
    /// sees the whole hierarchy.
    GameObject* BuildHeld(const std::string& name, const std::function<void(GameObject&)>& build,
                          const std::function<void(GameObject&)>& beforeAwake);

    // Frame phases.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    /// Frees everything destroyed during the frame.
    void FlushDestroyed();
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    size_t ObjectCount() const { return _objects.size(); }

    /// The enabled renderers on active objects, placed for culling.
    RendererRegistry& Renderers() { return *_renderers; }
    /// `c` gets OnVisibilityCheck in the next late-update phase it is ready for.
    void QueueVisibilityCheck(Component* c);

    /// Changes whenever what a search by type could find may have changed: objects or
    /// components made or destroyed, activation, parents, sibling order, scenes. Never
    /// repeats, not even across Reset, so a result kept with it is current while equal.
    static uint64_t HierarchyGeneration() { return s_hierarchyGeneration; }
    static void TouchHierarchy() { ++s_hierarchyGeneration; }
    /// Changes whenever a root moves to another scene or a scene unloads.
    static uint64_t SceneGeneration() { return s_sceneGeneration; }
    /// Changes whenever a component is enabled or disabled, whether or not its object is active.
    static uint64_t EnabledGeneration() { return s_enabledGeneration; }
    static void TouchEnabled() { ++s_enabledGeneration; }

    World();
    ~World();

private:
    void Propagate(GameObject* go, bool active, bool isRoot = false);
    // Recomputes the kept active-in-hierarchy flag of `go` and, where it changed, below it.
    static void RefreshActive(GameObject* go);
    void DeliverEnable(Component* c);
    void DeliverDisable(Component* c);
    void RunVisibilityChecks();
    void AddRoot(GameObject* go);
    void Awaken(Component* c);
    void FreeObject(GameObject* go, bool keepRootList = false);
    void FreeComponent(Component* c);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const;
    void RemoveRoot(GameObject* go);
    void Compact();
    template <class F>
    void ForEachLive(F&& f);
    /// Calls `f` on the live, awake, active and enabled components of `list`, in order;
    /// those for which `done` then holds leave the list, as do the disabled ones until
    /// they are enabled again.
    template <class F, class Done>
    void RunPass(PassList& list, F&& f, Done&& done);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;  // creation order; null once freed
    // Subsets of _components, in the same order, that a frame pass still has to visit:
    // enabled, not yet started, and not yet found to lack the hook. Most components have
    // no per-frame hook or sit disabled in pools, so each pass stays as long as the few
    // enabled ones that do.
    PassList _toStart{1};
    PassList _fixedUpdating{2};
    PassList _updating{4};
    PassList _lateUpdating{8};
    std::vector<GameObject*> _roots;  // creation order
    std::vector<std::pair<Object*, std::shared_ptr<detail::Life>>> _pendingDestroy;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _ddol;
    Scene* _active = nullptr;
    Scene* _buildTarget = nullptr;
    static uint64_t s_hierarchyGeneration;
    static uint64_t s_sceneGeneration;
    inline static uint64_t s_enabledGeneration = 0;
    bool _needsCompact = false;
    int _iterating = 0;
    int _deferAwake = 0;
    std::vector<std::pair<Component*, std::shared_ptr<detail::Life>>>
        _deferred;                                       // compaction waits while component lists are walked
    std::vector<std::unique_ptr<Component>> _graveyard;  // freed components, deleted at compaction
    std::unique_ptr<RendererRegistry> _renderers;
    std::vector<std::pair<Component*, std::shared_ptr<detail::Life>>> _visibilityChecks;
    uint64_t _rootOrder = 0;
    uint64_t _attachOrder = 0;
    core::Subscription _focusSub;
    core::Subscription _pauseSub;
};

}  // namespace engine
