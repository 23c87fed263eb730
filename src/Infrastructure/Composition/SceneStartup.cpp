/*
 * Wraps a scene's start-up task in a coroutine that turns its exceptions into log lines and
 * swallows cancellation.
 */
#include "Infrastructure/Composition/SceneStartup.h"

#include "Infrastructure/Composition/ProjectContext.h"
#include "platform/core/Log.h"
#include "platform/tasks/OperationCanceled.h"

#include <exception>

namespace Infrastructure::Composition {

namespace {

void LogFailure(const std::string& scene, const std::string& why) {
    core::Log(core::LogLevel::Error, ProjectContext::LogChannel, "Scene \"" + scene + "\" start-up failed" + why);
}

}  // namespace

// Both parameters are taken by value, so the coroutine keeps its own copies while suspended, after
// the caller has moved on.
tasks::Task<> SceneStartup::Run(std::string scene, tasks::Task<> startup) {
    try {
        co_await startup;
    } catch (const tasks::OperationCanceled&) {
    } catch (const std::exception& e) {
        LogFailure(scene, std::string(": ") + e.what());
    } catch (...) {
        LogFailure(scene, "");
    }
}

}  // namespace Infrastructure::Composition
