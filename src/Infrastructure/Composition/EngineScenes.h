#pragma once

#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

#include <vector>

namespace Infrastructure::Composition {

/// Ties the project's containers to the engine: registers every scene with the
/// SceneManager, builds a scene's container once the engine has loaded the scene and
/// disposes it when the scene unloads, and makes the frame's fixed update, update and
/// late update phases call the containers' FixedTick, Tick and LateTick.
/// A scene whose objects or container fail to build is logged with its name and the
/// fallback scene (the lobby) is loaded in its place, so the player is not left on an
/// empty screen; a failing fallback itself is only logged.
/// Unhooks everything when destroyed; the project must outlive it.
class EngineScenes {
public:
    explicit EngineScenes(ProjectContext& project, std::string fallbackScene = Scenes::Lobby);
    EngineScenes(const EngineScenes&) = delete;
    EngineScenes& operator=(const EngineScenes&) = delete;

private:
    void FallBack(const std::string& failedScene);

    ProjectContext& _project;
    std::string _fallbackScene;
    // The scene whose objects failed to build, until it is loaded; shared with the builders
    // the engine keeps, which may outlive this.
    std::shared_ptr<std::string> _failedBuild = std::make_shared<std::string>();
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Infrastructure::Composition
