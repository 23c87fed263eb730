/*
 * Holds the process-wide hook that receives failures of unawaited tasks; it starts as a logger and
 * can be swapped.
 */
#include "platform/tasks/UnobservedFailureHook.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace tasks {

namespace {

std::string Describe(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogFailure(std::exception_ptr failure) {
    core::Log(core::LogLevel::Error, "tasks", "unobserved task failure: " + Describe(failure));
}

UnobservedFailureHook& Hook() {
    static UnobservedFailureHook hook = LogFailure;
    return hook;
}

}  // namespace

UnobservedFailureHook SetUnobservedFailureHook(UnobservedFailureHook hook) {
    // An empty std::function would throw when called, so the stored hook is kept callable.
    if (!hook) hook = LogFailure;
    return std::exchange(Hook(), std::move(hook));
}

void ReportUnobservedFailure(std::exception_ptr failure) noexcept {
    try {
        Hook()(failure);
    } catch (...) {
        // Logs the task's own failure; the exception thrown by the hook is dropped.
        LogFailure(failure);
    }
}

}  // namespace tasks
