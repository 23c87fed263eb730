/*
 * Runs registered scene builders, either at once through LoadScene or from a queue that Tick
 * advances one step per call. Both ways end in Activate, which for a single-mode load first
 * unloads the existing scenes, then creates the new scene, runs its builder and raises the loaded
 * event. Registrations, queue and events share one static state.
 */
#include "platform/engine/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

#include <deque>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

struct Entry {
    int index;
    SceneManager::Builder builder;
};

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
};

struct State {
    std::map<std::string, Entry> scenes;
    std::deque<PendingLoad> queue;
    core::Event<Scene&, LoadSceneMode> loaded;
    core::Event<Scene&> unloaded;
};

State& S() {
    static State s;
    return s;
}

// A load reads for a few frames before it reaches the activation point.
constexpr float kProgressPerFrame = 0.45f;

void Activate(const std::string& name, LoadSceneMode mode) {
    auto& st = S();
    const Entry& entry = st.scenes.at(name);
    World& w = World::Get();
    if (mode == LoadSceneMode::Single) {
        // The pointers are copied first, so the loop doesn't walk the World's own list while
        // UnloadScene works on it.
        std::vector<Scene*> old;
        for (auto& s : w.Scenes()) old.push_back(s.get());
        for (Scene* s : old) {
            // Raised before the unload, so handlers still get a live scene.
            st.unloaded.Raise(*s);
            w.UnloadScene(s);
        }
    }
    Scene* scene = w.CreateScene(name, entry.index);
    // Done before the builder runs, so code in the builder already sees the new scene as active.
    if (mode == LoadSceneMode::Single) w.SetActiveScene(scene);
    w.SetBuildTarget(scene);
    w.BeginDeferredAwake();
    try {
        if (entry.builder) entry.builder(*scene);
    } catch (const std::exception& e) {
        // The build target and the deferred awake are both ended before rethrowing, or later work
        // would still run under the failed scene. In single mode the old scenes are already gone
        // by now.
        w.SetBuildTarget(nullptr);
        w.EndDeferredAwake();
        core::Log(core::LogLevel::Error, "engine", "scene '" + name + "' failed to build: " + e.what());
        throw;
    }
    w.SetBuildTarget(nullptr);
    w.EndDeferredAwake();
    st.loaded.Raise(*scene, mode);
}

// Scans in name order, so when two scenes share an index the alphabetically first name wins.
const std::string& NameOfIndex(int index) {
    for (auto& [n, e] : S().scenes)
        if (e.index == index) return n;
    throw std::invalid_argument("no scene with build index " + std::to_string(index));
}

}  // namespace

void SceneManager::RegisterScene(std::string name, int buildIndex, Builder builder) {
    S().scenes[std::move(name)] = Entry{buildIndex, std::move(builder)};
}

bool SceneManager::HasScene(const std::string& name) { return S().scenes.count(name) != 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) throw std::invalid_argument("scene '" + name + "' is not registered");
    auto op = std::make_shared<AsyncOperation>();
    // The caller and the queue share the operation, which is how Tick reports progress and reads
    // whether activation is allowed.
    S().queue.push_back({name, mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return LoadSceneAsync(NameOfIndex(buildIndex), mode);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) throw std::invalid_argument("scene '" + name + "' is not registered");
    // Skips the queue, so pending loads stay pending, and a builder's exception reaches the
    // caller.
    Activate(name, mode);
}

void SceneManager::Tick() {
    auto& q = S().queue;
    if (q.empty()) return;
    PendingLoad& load = q.front();
    AsyncOperation& op = *load.op;
    // From 0, progress goes to 0.45 and then 0.9 on two ticks; the third is the earliest that can
    // activate.
    if (op._progress < 0.9f) {
        op._progress = std::min(0.9f, op._progress + kProgressPerFrame);
        return;
    }
    // Only the front load is looked at, so one held back here also holds up those behind it.
    if (!op._allowActivation) return;
    // Taken off the queue before activation, because a builder or event handler may queue another
    // load, and a failed load must not run again on the next tick.
    PendingLoad done = std::move(load);
    q.pop_front();
    try {
        Activate(done.name, done.mode);
    } catch (...) {
        // The operation never completes, like a load whose scene failed; the error is logged.
        return;
    }
    // Progress and done are set before the event, so its handlers find the operation finished.
    // SceneLoaded handlers have already run by then.
    done.op->_progress = 1.f;
    done.op->_done = true;
    done.op->_completed.Raise(*done.op);
}

Scene* SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }

std::string SceneManager::ActiveSceneName() {
    Scene* s = GetActiveScene();
    return s ? s->Name() : std::string();
}

int SceneManager::ActiveSceneIndex() {
    Scene* s = GetActiveScene();
    return s ? s->BuildIndex() : -1;
}

int SceneManager::SceneCount() { return static_cast<int>(World::Get().Scenes().size()); }

core::Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() { return S().loaded; }
core::Event<Scene&>& SceneManager::SceneUnloaded() { return S().unloaded; }

// Event subscribers stay, as do scenes already loaded in the World.
void SceneManager::Reset() {
    S().scenes.clear();
    S().queue.clear();
}

}  // namespace engine
