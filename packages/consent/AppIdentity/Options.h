/*
 * Holds the settings of one identity request, passed by value so that each request works on its
 * own copy.
 */
#pragma once

#include "platform/tasks/CancellationToken.h"

#include <chrono>

namespace Ostrel::Application::Identity {

/// How a request waits and retries.
class Options {
public:
    std::chrono::milliseconds Timeout{5000};
    tasks::CancellationToken Token{};
    // Pause after a failed attempt, before the next request.
    std::chrono::milliseconds RetryInterval{5000};
    // Tries added to the first one.
    int RetryAttempts = 1;

    Options() = default;
    Options(std::chrono::milliseconds timeout, tasks::CancellationToken token, std::chrono::milliseconds retryInterval,
            int retryAttempts)
        : Timeout(timeout), Token(token), RetryInterval(retryInterval), RetryAttempts(retryAttempts) {}
};

}  // namespace Ostrel::Application::Identity
