/*
 * Owns the scenes and objects and runs the component hooks. A component enters through
 * OnComponentAdded, gets Awake and OnEnable once its object is active, and is then listed for the
 * start and update passes. Destruction has three stages: Destroy marks and queues,
 * DestroyImmediate runs the last hooks and clears the life flags, and Compact releases the memory
 * once no pass is iterating. Hooks may create, move or destroy things while a loop runs, so loops
 * over live data work on copies, use indexes or test the life flag again.
 */
#include "platform/engine/World.h"

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/RendererRegistry.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <exception>

namespace engine {

uint64_t World::s_hierarchyGeneration = 0;
uint64_t World::s_sceneGeneration = 0;

namespace {

std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> w;
    return w;
}

// Logs a std::exception thrown by a hook and returns normally, so one failing component does not
// keep the others from running.
template <class F>
void Guarded(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        core::Log(core::LogLevel::Error, "engine",
                  std::string("exception in ") + hook + " of '" + c->GetGameObject()->Name() + "': " + e.what());
    }
}

}  // namespace

World& World::Get() {
    auto& w = Instance();
    if (!w) w = std::make_unique<World>();
    return *w;
}

void World::Reset() {
    TouchHierarchy();
    ++s_sceneGeneration;
    // The new world is fully built before the assignment destroys the old one. The generation
    // counters are static, so they carry on rising instead of restarting with it.
    Instance() = std::make_unique<World>();
}

// Starts with an unnamed active scene, so objects have one to go to before CreateScene is called.
// The DontDestroyOnLoad scene stays outside _scenes, so the fallback in UnloadScene cannot pick
// it.
World::World()
    : _ddol(std::make_unique<Scene>("DontDestroyOnLoad", -1)), _renderers(std::make_unique<RendererRegistry>()) {
    _scenes.push_back(std::make_unique<Scene>("", -1));
    _active = _scenes.back().get();
    _focusSub = Application::FocusChanged().Subscribe([this](bool f) { BroadcastFocus(f); });
    _pauseSub = Application::PauseChanged().Subscribe([this](bool p) { BroadcastPause(p); });
}

World::~World() {
    // No callbacks on teardown, but every handle learns its target is gone.
    for (auto& o : _objects) {
        for (auto& c : o->_components) c->_life->alive = false;
        o->_life->alive = false;
    }
}

GameObject* World::CreateObject(std::string name) {
    TouchHierarchy();
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    raw->_scene = _buildTarget ? _buildTarget : _active;
    _objects.push_back(std::move(go));
    AddRoot(raw);
    raw->_transform = raw->AddComponent<Transform>();
    return raw;
}

void World::AddRoot(GameObject* go) {
    _roots.push_back(go);
    go->_rootOrder = ++_rootOrder;
}

void World::RemoveRoot(GameObject* go) {
    TouchHierarchy();
    auto it = std::find(_roots.begin(), _roots.end(), go);
    if (it != _roots.end()) _roots.erase(it);
}

void World::Reparent(GameObject* child, GameObject* parent) {
    TouchHierarchy();
    // Activity and scene are read before the links change, because both can depend on the old
    // parent.
    const bool wasActive = child->ActiveInHierarchy();
    Scene* oldScene = child->GetScene();
    Transform* t = child->_transform;
    if (t->_parent) {
        auto& siblings = t->_parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), t));
    } else {
        RemoveRoot(child);
    }
    t->_parent = parent ? parent->_transform : nullptr;
    if (parent) {
        auto& siblings = parent->_transform->_children;
        // Continues from the last sibling, not from the count: after orders 0, 1 and 5 the next is
        // 6, so gaps do no harm.
        t->_siblingOrder = siblings.empty() ? 0 : siblings.back()->_siblingOrder + 1;
        siblings.push_back(t);
        child->_scene = nullptr;
    } else {
        child->_scene = oldScene ? oldScene : _active;
        AddRoot(child);
    }
    // World values are dropped before the activity change, so OnEnable and OnDisable hooks already
    // see the pose under the new parent.
    t->Moved();
    OnActiveChanged(child, wasActive);
}

std::vector<GameObject*> World::AllRoots() const {
    std::vector<GameObject*> out;
    for (GameObject* r : _roots)
        if (r->_scene && r->_scene->_loaded) out.push_back(r);
    return out;
}

std::vector<GameObject*> World::RootsOf(const Scene* scene) const {
    std::vector<GameObject*> out;
    for (GameObject* r : _roots)
        if (r->_scene == scene) out.push_back(r);
    return out;
}

Scene* World::CreateScene(std::string name, int buildIndex) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return _scenes.back().get();
}

void World::UnloadScene(Scene* scene) {
    TouchHierarchy();
    ++s_sceneGeneration;
    // Many roots go at once: free them all, then drop them from the root list in one pass.
    for (GameObject* root : RootsOf(scene))
        if (root->_life->alive) FreeObject(root, true);
    // Has to come before Compact, which frees the objects this test reads.
    _roots.erase(std::remove_if(_roots.begin(), _roots.end(), [](GameObject* g) { return !g->_life->alive; }),
                 _roots.end());
    scene->_loaded = false;
    if (_active == scene) _active = nullptr;
    if (_buildTarget == scene) _buildTarget = nullptr;
    _scenes.erase(std::remove_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == scene; }),
                  _scenes.end());
    if (!_active && !_scenes.empty()) _active = _scenes.front().get();
    Compact();
}

void World::MoveToScene(GameObject* root, Scene* scene) {
    TouchHierarchy();
    ++s_sceneGeneration;
    if (root->_transform->_parent) return;
    root->_scene = scene;
}

void World::Awaken(Component* c) {
    if (c->_deferred) return;
    if (!c->_awake) {
        // Set before the hook, so activity changes made inside Awake cannot run it a second time.
        c->_awake = true;
        Guarded(c, "Awake", [&] { c->Awake(); });
    }
    // Tested after Awake because that hook may have disabled the component, begun its destruction
    // or already led to its OnEnable.
    if (c->_enabled && !c->_enableDelivered && !c->_destroying && c->_gameObject->ActiveInHierarchy()) DeliverEnable(c);
}

void World::DeliverEnable(Component* c) {
    c->_enableDelivered = true;
    // Only enabled components are listed for the passes: each pass drops the disabled.
    if (!c->_started) _toStart.Add(c);
    if (!(c->_noHooks & Component::NoFixedUpdate)) _fixedUpdating.Add(c);
    if (!(c->_noHooks & Component::NoUpdate)) _updating.Add(c);
    if (!(c->_noHooks & Component::NoLateUpdate)) _lateUpdating.Add(c);
    // Listed before OnEnable, which may switch it off again.
    if (c->_isRenderer) _renderers->Add(static_cast<Renderer*>(c));
    // A check requested while the component was disabled was parked; enabling puts it in the
    // queue.
    if (c->_check == Component::CheckParked) {
        c->_check = Component::CheckListed;
        _visibilityChecks.emplace_back(c, c->_life);
    }
    Guarded(c, "OnEnable", [&] { c->OnEnable(); });
}

// The pass lists are left alone here: RunPass drops an entry once it finds _enableDelivered false.
void World::DeliverDisable(Component* c) {
    c->_enableDelivered = false;
    if (c->_isRenderer) _renderers->Remove(static_cast<Renderer*>(c));
    Guarded(c, "OnDisable", [&] { c->OnDisable(); });
}

// Updates the flags down the subtree without running hooks. An object whose flag stays the same
// ends the descent, since nothing its children inherit has changed.
void World::RefreshActive(GameObject* go) {
    const Transform* t = go->_transform;
    const GameObject* parent = t && t->_parent ? t->_parent->_gameObject : nullptr;
    const bool active = go->_activeSelf && !go->_hold && (!parent || parent->_activeInHierarchy);
    if (active == go->_activeInHierarchy) return;
    go->_activeInHierarchy = active;
    if (t)
        for (Transform* child : t->_children) RefreshActive(child->_gameObject);
}

// Deferral nests, and only the outermost end releases the list.
void World::EndDeferredAwake() {
    if (_deferAwake == 0 || --_deferAwake > 0) return;
    auto list = std::move(_deferred);
    _deferred.clear();
    // All flags are cleared before the first Awake, so a hook that enables a later component of
    // the list is not turned away by _deferred.
    for (auto& [c, life] : list)
        if (life->alive) c->_deferred = false;
    for (auto& [c, life] : list)
        if (life->alive && c->_gameObject->ActiveInHierarchy()) Awaken(c);
}

void World::OnComponentAdded(Component* c) {
    TouchHierarchy();
    c->_attachOrder = ++_attachOrder;
    _components.push_back(c);
    if (_deferAwake > 0) {
        c->_deferred = true;
        _deferred.emplace_back(c, c->_life);
        return;
    }
    if (c->_gameObject->ActiveInHierarchy()) Awaken(c);
}

void World::Propagate(GameObject* go, bool active, bool isRoot) {
    // Below the changed object, an inactive child keeps its subtree as it was.
    if (!isRoot && (!go->_activeSelf || go->_hold)) return;
    // Indexed, with the size read each time, since a hook can attach components and reallocate the
    // vector.
    for (size_t i = 0; i < go->_components.size(); ++i) {
        Component* c = go->_components[i].get();
        if (active) {
            Awaken(c);
        } else if (c->_enableDelivered) {
            DeliverDisable(c);
        }
    }
    // Copied because hooks can re-parent children during the walk.
    const auto children = go->_transform->_children;
    for (Transform* child : children) Propagate(child->_gameObject, active);
}

void World::OnActiveChanged(GameObject* go, bool wasActive) {
    TouchHierarchy();
    // Flags for the whole subtree are settled first, so a hook that asks about another object in
    // it gets the new state.
    RefreshActive(go);
    const bool now = go->ActiveInHierarchy();
    if (now == wasActive) return;
    Propagate(go, now, true);
}

void World::OnComponentEnabledChanged(Component* c) {
    if (!c->_gameObject->ActiveInHierarchy()) return;
    if (c->_enabled) {
        Awaken(c);
    } else if (c->_enableDelivered) {
        DeliverDisable(c);
    }
}

// Builds an object while _hold keeps it inactive, so components attached in the callbacks get no
// Awake until both callbacks are done; then the tree is activated in one go. Returns null if a
// callback destroyed the root, and destroys a half-built root before passing an exception on.
GameObject* World::BuildHeld(const std::string& name, const std::function<void(GameObject&)>& build,
                             const std::function<void(GameObject&)>& beforeAwake) {
    GameObject* root = CreateObject(name);
    root->_hold = true;
    RefreshActive(root);
    TouchHierarchy();
    Handle<GameObject> handle(root);
    try {
        if (build) build(*root);
        if (beforeAwake) beforeAwake(*root);
    } catch (...) {
        root->_hold = false;
        if (handle) RefreshActive(root);
        TouchHierarchy();
        if (handle) DestroyImmediate(root);
        throw;
    }
    if (!handle) return nullptr;
    const bool wasActive = root->ActiveInHierarchy();
    root->_hold = false;
    OnActiveChanged(root, wasActive);
    return root;
}

bool World::Destroy(Object* object) {
    TouchHierarchy();
    if (!object) return false;
    if (object->_destroying) {
        core::Log(core::LogLevel::Warning, "engine", "'" + object->Name() + "' is already being destroyed");
        return false;
    }
    if (dynamic_cast<Transform*>(object)) {
        core::Log(core::LogLevel::Error, "engine", "a Transform cannot be destroyed; destroy its game object");
        return false;
    }
    object->_destroying = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        // Marked at once down the subtree, so the passes skip these components from now on,
        // although they are freed later in FlushDestroyed.
        for (GameObject* g : subtree) {
            g->_destroying = true;
            for (auto& c : g->_components) c->_destroying = true;
        }
    }
    _pendingDestroy.emplace_back(object, object->_life);
    return true;
}

void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (Transform* c : go->_transform->_children) CollectSubtree(c->_gameObject, out);
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->_life->alive) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        FreeObject(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) return;
        FreeComponent(c);
    }
}

void World::FreeComponent(Component* c) {
    TouchHierarchy();
    if (c->_enableDelivered) DeliverDisable(c);
    if (c->_awake) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    // OnDisable or OnDestroy may already have freed this same component through a nested call.
    if (!c->_life->alive) return;
    c->_life->alive = false;
    // Kept until compaction: a frame phase may still hold it in its list.
    auto& list = c->_gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        _graveyard.push_back(std::move(*it));
        list.erase(it);
    }
    _needsCompact = true;
}

// Runs OnDisable across the whole subtree before the first OnDestroy, then unlinks the object and
// clears the life flags; the memory stays until Compact. With keepRootList the caller must take
// the dead root out of _roots itself, as UnloadScene does in one pass.
void World::FreeObject(GameObject* go, bool keepRootList) {
    TouchHierarchy();
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) {
        g->_destroying = true;
        for (auto& c : g->_components) {
            c->_destroying = true;
            if (c->_enableDelivered) DeliverDisable(c.get());
        }
    }
    for (GameObject* g : subtree)
        for (auto& c : g->_components)
            if (c->_awake) Guarded(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
    // A callback above may have re-parented or freed part of the tree; take it again.
    if (!go->_life->alive) return;
    subtree.clear();
    CollectSubtree(go, subtree);
    Transform* t = go->_transform;
    if (t->_parent) {
        auto& siblings = t->_parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), t));
        t->_parent = nullptr;
    } else if (!keepRootList) {
        RemoveRoot(go);
    }
    for (GameObject* g : subtree) {
        for (auto& c : g->_components) c->_life->alive = false;
        g->_life->alive = false;
    }
    _needsCompact = true;
}

// Each round takes the current queue, and destructions requested meanwhile go to the next round.
// Whatever is left after 16 rounds waits for the next flush, so hooks that keep creating and
// destroying objects cannot hang the frame.
void World::FlushDestroyed() {
    // Destroying may schedule more (OnDestroy that destroys others); drain until empty.
    for (int round = 0; round < 16 && !_pendingDestroy.empty(); ++round) {
        auto pending = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& [obj, life] : pending)
            if (life->alive) DestroyImmediate(obj);
    }
    Compact();
}

void World::Compact() {
    // While a pass runs, dead entries stay in memory because it may still hold pointers to them;
    // _needsCompact remains set for a later call.
    if (!_needsCompact || _iterating > 0) return;
    const auto dead = [](Component* c) { return !c->_life->alive; };
    // The component lists go first: their tests read the life flag through pointers that erasing
    // the objects and the graveyard would leave dangling.
    _components.erase(std::remove_if(_components.begin(), _components.end(), dead), _components.end());
    for (PassList* list : {&_toStart, &_fixedUpdating, &_updating, &_lateUpdating}) list->DropDead();
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(), [](auto& o) { return !o->_life->alive; }),
                   _objects.end());
    _graveyard.clear();
    _needsCompact = false;
}

template <class F>
void World::ForEachLive(F&& f) {
    ++_iterating;
    const size_t n = _components.size();
    for (size_t i = 0; i < n && i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c->_life->alive || c->_destroying || !c->_awake || !c->IsActiveAndEnabled()) continue;
        f(c);
    }
    --_iterating;
}

template <class F, class Done>
void World::RunPass(PassList& list, F&& f, Done&& done) {
    ++_iterating;
    // Components attached during the pass wait for the next one.
    list.Walk(
        _attachOrder,
        [&](Component* c) {
            if (!c->_life->alive || c->_destroying || !c->_awake || !c->IsActiveAndEnabled()) return;
            f(c);
        },
        [&](Component* c) { return !c->_life->alive || !c->_enableDelivered || done(c); });
    --_iterating;
}

void World::RunStarts() {
    RunPass(
        _toStart,
        [](Component* c) {
            if (c->_started) return;
            // Set before Start runs, so a Start that throws is not tried again on the next pass.
            c->_started = true;
            Guarded(c, "Start", [&] { c->Start(); });
        },
        [](Component* c) { return c->_started; });
}

void World::RunFixedUpdate() {
    RunPass(
        _fixedUpdating,
        [](Component* c) {
            // A component enabled after RunStarts stays listed but gets no call until its Start
            // has run.
            if (c->_started) Guarded(c, "FixedUpdate", [&] { c->FixedUpdate(); });
        },
        [](Component* c) { return (c->_noHooks & Component::NoFixedUpdate) != 0; });
}

void World::RunUpdate() {
    RunPass(
        _updating,
        [](Component* c) {
            if (c->_started) Guarded(c, "Update", [&] { c->Update(); });
        },
        [](Component* c) { return (c->_noHooks & Component::NoUpdate) != 0; });
}

void World::RunLateUpdate() {
    RunPass(
        _lateUpdating,
        [](Component* c) {
            if (c->_started) Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
        },
        [](Component* c) { return (c->_noHooks & Component::NoLateUpdate) != 0; });
    RunVisibilityChecks();
}

// Keeps at most one queue entry per component: a second request while listed is ignored, and one
// made while disabled is parked until DeliverEnable lists it.
void World::QueueVisibilityCheck(Component* c) {
    if (c->_check == Component::CheckListed || !c->_life->alive) return;
    if (!c->_enableDelivered) {
        c->_check = Component::CheckParked;
        return;
    }
    c->_check = Component::CheckListed;
    _visibilityChecks.emplace_back(c, c->_life);
}

void World::RunVisibilityChecks() {
    if (_visibilityChecks.empty()) return;
    ++_iterating;
    // Taken out first, so a check queued from a hook goes to the emptied list and runs on the next
    // call.
    auto list = std::move(_visibilityChecks);
    _visibilityChecks.clear();
    for (auto& [c, life] : list) {
        if (!life->alive || c->_check != Component::CheckListed) continue;
        if (c->_destroying) {
            c->_check = 0;
        } else if (!c->_enableDelivered || !c->_awake || !c->IsActiveAndEnabled()) {
            // Asked again when enabled.
            c->_check = Component::CheckParked;
        } else if (!c->_started) {
            // Keeps its listed mark and is tried again on the next call, when Start may have run.
            _visibilityChecks.emplace_back(c, life);
        } else {
            // Cleared before the hook, so OnVisibilityCheck may queue its component again.
            c->_check = 0;
            Guarded(c, "OnVisibilityCheck", [&] { c->OnVisibilityCheck(); });
        }
    }
    --_iterating;
}

void World::BroadcastFocus(bool focused) {
    ForEachLive([&](Component* c) { Guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); }); });
}

void World::BroadcastPause(bool paused) {
    ForEachLive([&](Component* c) { Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
}

}  // namespace engine
