#pragma once

#include "Infrastructure/Composition/SceneContext.h"
#include "Infrastructure/Composition/SceneDefinition.h"
#include "platform/di/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::Composition {

/// The application's container, built once at launch, and the container of each loaded
/// scene under it. Main thread only.
class ProjectContext {
public:
    static constexpr const char* LogChannel = "engine";

    ProjectContext(std::function<void(di::Container&)> installApplication, std::vector<SceneDefinition> scenes);
    /// Disposes every scene's container (last loaded first), then the application's.
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    /// Installs the application, checks its bindings and those of every scene (in a
    /// throwaway container: nothing is built), then starts the application. Throws
    /// std::runtime_error naming the type that cannot be resolved, before any frame runs.
    void Compose();

    /// Builds and starts the container of scene `name` (replacing one already there).
    /// A failure is logged with the scene's name and the half-built container disposed,
    /// so the loop goes on; false then. Throws std::invalid_argument for an unknown scene.
    bool LoadScene(const std::string& name);
    /// Disposes the scene's container (after the running lifecycle pass, if one runs);
    /// nothing when it has none.
    void UnloadScene(const std::string& name);

    /// Lifecycle calls of the frame: the application's objects, then each scene's in load
    /// order. A throwing container is logged and the others still run.
    void Tick();
    void LateTick();
    void FixedTick();

    /// Disposes everything; later calls do nothing.
    void Dispose();

    di::Container& Application() { return _application; }
    /// The scene's container, or null when the scene has none.
    di::Container* SceneContainer(const std::string& name);
    const std::vector<SceneDefinition>& Scenes() const { return _scenes; }
    const SceneDefinition* FindScene(const std::string& name) const;

private:
    void ForEachContainer(const char* call, void (di::Container::*method)());
    static void DisposeScene(SceneContext& context);

    std::function<void(di::Container&)> _installApplication;
    std::vector<SceneDefinition> _scenes;
    di::Container _application;
    std::vector<std::shared_ptr<SceneContext>> _loaded;
    // Scenes unloaded while a lifecycle pass runs; disposed when the pass ends, since
    // the object whose call unloaded them may still be on the stack.
    std::vector<std::shared_ptr<SceneContext>> _pendingDispose;
    int _passDepth = 0;
    bool _composed = false;
};

}  // namespace Infrastructure::Composition
