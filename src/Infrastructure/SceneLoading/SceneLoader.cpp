/*
 * Starts an engine scene load and reports it once it is held and ready to activate. Load hands out
 * the task of a completion source, while a detached LoadRoutine polls progress and gates and then
 * settles that source with a result, a cancellation or a named error.
 */
#include "Infrastructure/SceneLoading/SceneLoader.h"

#include "platform/core/Log.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"

#include <exception>
#include <functional>
#include <stdexcept>

namespace Infrastructure::SceneLoading {

tasks::Task<std::shared_ptr<engine::AsyncOperation>> SceneLoader::Load(std::string sceneName,
                                                                       engine::LoadSceneMode mode) {
    Source source;
    auto result = source.Task();
    // The routine is static and gets its own copy of the gates, so it never touches the loader
    // after this call.
    LoadRoutine(std::move(sceneName), source, mode, _gates).Forget();
    return result;
}

tasks::Task<> SceneLoader::LoadRoutine(std::string sceneName, Source source, engine::LoadSceneMode mode, Gates gates) {
    // A failure goes to the caller, named, instead of leaving it waiting for ever.
    try {
        auto operation = engine::SceneManager::LoadSceneAsync(sceneName, mode);
        // Must come before the first wait, or a quick load could activate the scene by itself.
        operation->SetAllowSceneActivation(false);
        // Polled until true: at progress 0.6 the gates are not asked; at 0.9 one closed gate still
        // holds it.
        std::function<bool()> held = [operation, source, gates = std::move(gates), sceneName] {
            if (source.IsCompleted()) return true;
            if (operation->Progress() < ActivationPoint) return false;
            for (const auto& gate : gates)
                if (!gate->IsOpenFor(sceneName)) return false;
            return true;
        };
        auto wait = tasks::WaitUntil(std::move(held));
        co_await wait;
        source.TrySetResult(operation);
    } catch (const tasks::OperationCanceled&) {
        source.TrySetCanceled();  // the application is shutting down
    } catch (const std::exception& e) {
        const std::string text = "Scene \"" + sceneName + "\" failed to load: " + e.what();
        core::Log(core::LogLevel::Error, LogChannel, text);
        source.TrySetException(std::make_exception_ptr(std::runtime_error(text)));
    }
}

}  // namespace Infrastructure::SceneLoading
