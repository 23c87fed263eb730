#pragma once

#include "packages/consent/AppIdentity/IApplicationIdentity.h"

namespace Ostrel::Application::Identity {

/// The device's unique id, at once.
class RegularIdentity : public IApplicationIdentity {
public:
    tasks::Task<IdentityResult> RequestAsync(tasks::CancellationToken token,
                                             std::chrono::milliseconds timeout) override;
};

}  // namespace Ostrel::Application::Identity
