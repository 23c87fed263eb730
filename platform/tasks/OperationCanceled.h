#pragma once

#include <exception>

namespace tasks {

/// Thrown into a task whose wait was cancelled. Deliberately not a std::runtime_error:
/// a cancellation is not a failure and is never reported as unobserved.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "tasks: the operation was canceled"; }
};

}  // namespace tasks
