#pragma once

#include "platform/core/Event.h"
#include "platform/engine/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

/// Named scenes with build indexes; a scene is a builder run when the scene activates.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    /// Registers (or replaces) a scene.
    static void RegisterScene(std::string name, int buildIndex, Builder builder);
    static bool HasScene(const std::string& name);

    /// Starts loading. The load reaches 0.9 over the next frames; once activation is
    /// allowed, a single-mode load destroys the objects of every loaded scene (except
    /// don't-destroy ones), builds the new one and makes it active. Loads queue in order.
    /// Throws std::invalid_argument for a name or index that is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads at once (start-up and tests).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static std::string ActiveSceneName();
    /// -1 when the active scene is not a registered one.
    static int ActiveSceneIndex();
    static int SceneCount();

    /// Raised after a scene has been built and (single mode) made active.
    static core::Event<Scene&, LoadSceneMode>& SceneLoaded();
    /// Raised before a scene's objects are destroyed.
    static core::Event<Scene&>& SceneUnloaded();

    /// Advances queued loads; the frame loop calls it once per frame.
    static void Tick();
    /// Forgets registered scenes and pending loads (tests).
    static void Reset();
};

}  // namespace engine
