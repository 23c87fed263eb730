#pragma once

#include "Infrastructure/Composition/ProjectContext.h"
#include "platform/core/Event.h"

#include <vector>

namespace Infrastructure::Composition {

/// Ties the project's containers to the engine: registers every scene with the
/// SceneManager, builds a scene's container once the engine has loaded the scene and
/// disposes it when the scene unloads, and makes the frame's fixed update, update and
/// late update phases call the containers' FixedTick, Tick and LateTick.
/// Unhooks everything when destroyed; the project must outlive it.
class EngineScenes {
public:
    explicit EngineScenes(ProjectContext& project);
    EngineScenes(const EngineScenes&) = delete;
    EngineScenes& operator=(const EngineScenes&) = delete;

private:
    ProjectContext& _project;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Infrastructure::Composition
