#pragma once

#include <exception>
#include <functional>

namespace tasks {

/// Receives each failure of a task that nobody awaited (forgotten or dropped), once.
using UnobservedFailureHook = std::function<void(std::exception_ptr)>;

/// Replaces the hook and returns the previous one; an empty hook restores the default,
/// which logs the failure on the "tasks" channel.
UnobservedFailureHook SetUnobservedFailureHook(UnobservedFailureHook hook);

/// Hands one failure to the hook. A throwing hook is contained and logged.
void ReportUnobservedFailure(std::exception_ptr failure) noexcept;

}  // namespace tasks
