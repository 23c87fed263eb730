#pragma once

#include "packages/consent/AppIdentity/IApplicationIdentity.h"
#include "platform/tasks/CancellationSource.h"

#include <memory>

namespace Ostrel::Application::Identity {

/// The platform's own identity; a new request ends the one in flight.
class PlatformIdentity : public IApplicationIdentity {
public:
    PlatformIdentity();
    /// Over another identity (tests).
    explicit PlatformIdentity(std::shared_ptr<IApplicationIdentity> identity);

    tasks::Task<IdentityResult> RequestAsync(tasks::CancellationToken token,
                                             std::chrono::milliseconds timeout) override;

    static std::shared_ptr<IApplicationIdentity> Create();

private:
    std::shared_ptr<IApplicationIdentity> _identity;
    tasks::CancellationSource _source;
};

}  // namespace Ostrel::Application::Identity
