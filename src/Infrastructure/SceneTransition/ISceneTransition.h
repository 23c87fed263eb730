#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Infrastructure::SceneTransition {

/// Runs a scene command behind the full-screen overlay.
class ISceneTransition {
public:
    virtual ~ISceneTransition() = default;
    /// Covers the screen, runs the command, uncovers. Never fails: a failing command is
    /// logged and the screen uncovered over whatever scene is there.
    virtual tasks::Task<> LoadScene(std::shared_ptr<Commands::IAsyncCommand> command) = 0;
};

}  // namespace Infrastructure::SceneTransition
