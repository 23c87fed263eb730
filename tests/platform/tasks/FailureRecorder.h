/*
 * Swaps in a failure hook that stores each exception as a message, and puts the previous hook back
 * on destruction.
 */
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/tasks/UnobservedFailureHook.h"

namespace tasks_test {

// Records what reaches the unobserved-failure hook while it lives.
class FailureRecorder {
public:
    // The hook captures this, so the recorder has to stay at its address while installed; nested
    // recorders must end in reverse order.
    FailureRecorder()
        : _previous(tasks::SetUnobservedFailureHook([this](std::exception_ptr e) {
              try {
                  std::rethrow_exception(e);
              } catch (const std::exception& ex) {
                  messages.push_back(ex.what());
              } catch (...) {
                  messages.push_back("?");
              }
          })) {}
    ~FailureRecorder() { tasks::SetUnobservedFailureHook(std::move(_previous)); }

    // Declared before _previous, so it is already constructed when the hook that writes to it is
    // installed.
    std::vector<std::string> messages;

private:
    tasks::UnobservedFailureHook _previous;
};

}  // namespace tasks_test
