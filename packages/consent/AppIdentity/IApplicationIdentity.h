#pragma once

#include "packages/common/OperationResult.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <chrono>
#include <string>

namespace Ostrel::Application::Identity {

using IdentityResult = Common::OperationResult<std::string>;

/// One way of getting the application's identity string.
class IApplicationIdentity {
public:
    virtual ~IApplicationIdentity() = default;
    /// Always ends with a result; failures are results, not exceptions.
    virtual tasks::Task<IdentityResult> RequestAsync(tasks::CancellationToken token,
                                                     std::chrono::milliseconds timeout) = 0;
};

}  // namespace Ostrel::Application::Identity
