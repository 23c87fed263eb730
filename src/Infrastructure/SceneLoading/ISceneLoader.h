#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <string>

namespace Infrastructure::SceneLoading {

/// The one place that loads scenes.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    /// Starts loading `sceneName` and completes with the engine's operation once the load
    /// is held at its activation point (0.9); the caller activates it by allowing
    /// activation. Fails, with the scene's name in the error, when the load cannot start.
    virtual tasks::Task<std::shared_ptr<engine::AsyncOperation>> Load(
        std::string sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single) = 0;
};

}  // namespace Infrastructure::SceneLoading
