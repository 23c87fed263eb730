/*
 * Drives the overlay through one scene change: reset, cover, run the command, uncover, switch the
 * canvas off. Every exception ends in the same reset, so the caller's task completes normally.
 * Both handles may be empty; the command then runs without the missing part.
 */
#include "Infrastructure/SceneTransition/SceneTransitionController.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tasks/OperationCanceled.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Infrastructure::SceneTransition {

namespace {

void LogFailure(const std::string& why) {
    core::Log(core::LogLevel::Error, SceneTransitionController::LogChannel, "Scene transition failed: " + why);
}

}  // namespace

void SceneTransitionController::Awake() { engine::Object::DontDestroyOnLoad(GetGameObject()); }

void SceneTransitionController::Start() { ResetTransitions(); }

void SceneTransitionController::ResetTransitions() {
    if (canvas) canvas->SetEnabled(false);
    if (screenTransition) screenTransition->Initialize();
}

tasks::Task<> SceneTransitionController::LoadScene(std::shared_ptr<Commands::IAsyncCommand> command) {
    // The overlay may be destroyed while a step runs (the application quitting).
    engine::Handle<SceneTransitionController> self(this);
    // Starts from a known state, whatever an earlier transition left behind.
    ResetTransitions();
    bool failed = false;
    try {
        // Thrown inside the try, so a null command is logged and reset like a failing one.
        if (!command) throw std::invalid_argument("no command");
        if (canvas) canvas->SetEnabled(true);
        if (screenTransition) {
            auto cover = screenTransition->TransitionFirstStep();
            co_await cover;
        }
        auto run = command->AsyncExecute();
        co_await run;
        // The handle is tested before the member is read, because the component may have been
        // destroyed during the command.
        if (self && screenTransition) {
            auto uncover = screenTransition->TransitionSecondStep();
            co_await uncover;
        }
        if (self && canvas) canvas->SetEnabled(false);
    } catch (const tasks::OperationCanceled&) {
        // Cancellation resets the overlay too, but is not logged as an error.
        failed = true;
    } catch (const std::exception& e) {
        LogFailure(e.what());
        failed = true;
    } catch (...) {
        LogFailure("unknown error");
        failed = true;
    }
    // Never leave the overlay over a scene that can be played.
    if (failed && self) ResetTransitions();
}

}  // namespace Infrastructure::SceneTransition
