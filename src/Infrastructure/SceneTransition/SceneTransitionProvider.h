#pragma once

#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "Infrastructure/SceneTransition/SceneTransitionController.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Infrastructure::SceneTransition {

/// Scene changes for the game's callers, through the one overlay.
class SceneTransitionProvider : public ISceneTransition {
public:
    using Interfaces = di::Interfaces<ISceneTransition>;
    using Inject = di::Args<std::shared_ptr<SceneTransitionController>>;
    explicit SceneTransitionProvider(std::shared_ptr<SceneTransitionController> controller);

    /// Without the overlay (destroyed) the command still runs, uncovered.
    tasks::Task<> LoadScene(std::shared_ptr<Commands::IAsyncCommand> command) override;

private:
    // The scene graph owns the overlay; the handle knows when it is gone.
    engine::Handle<SceneTransitionController> _sceneTransitionController;
};

}  // namespace Infrastructure::SceneTransition
