/*
 * Sends a scene-changing command through the overlay controller while its handle still resolves,
 * and otherwise runs it directly. The direct path logs a std::exception rather than passing it to
 * the awaiting caller.
 */
#include "Infrastructure/SceneTransition/SceneTransitionProvider.h"

#include "platform/core/Log.h"

#include <exception>
#include <utility>

namespace Infrastructure::SceneTransition {

// Keeps only a handle made from the raw pointer, so this object does not extend the controller's
// life.
SceneTransitionProvider::SceneTransitionProvider(std::shared_ptr<SceneTransitionController> controller)
    : _sceneTransitionController(controller.get()) {}

tasks::Task<> SceneTransitionProvider::LoadScene(std::shared_ptr<Commands::IAsyncCommand> command) {
    if (auto* controller = _sceneTransitionController.Get()) {
        auto transition = controller->LoadScene(std::move(command));
        co_await transition;
        co_return;
    }
    try {
        // A null command completes without doing anything.
        if (command) {
            auto run = command->AsyncExecute();
            co_await run;
        }
    } catch (const std::exception& e) {
        core::Log(core::LogLevel::Error, SceneTransitionController::LogChannel,
                  std::string("Scene transition failed: ") + e.what());
    }
}

}  // namespace Infrastructure::SceneTransition
