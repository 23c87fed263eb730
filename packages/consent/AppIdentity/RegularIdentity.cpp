/*
 * Returns an already completed, successful task holding the device's unique identifier, so the
 * token and the timeout have no effect.
 */
#include "packages/consent/AppIdentity/RegularIdentity.h"

#include "platform/sdk/Device/DeviceInfo.h"

namespace Ostrel::Application::Identity {

tasks::Task<IdentityResult> RegularIdentity::RequestAsync(tasks::CancellationToken, std::chrono::milliseconds) {
    return tasks::Task<IdentityResult>::FromResult(IdentityResult(sdk::DeviceInfo::DeviceUniqueIdentifier(), true, ""));
}

}  // namespace Ostrel::Application::Identity
