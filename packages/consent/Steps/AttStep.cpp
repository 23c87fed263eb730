/*
 * Logs that the tracking dialog is ignored on this platform and finishes without touching any of
 * its arguments.
 */
#include "packages/consent/Steps/AttStep.h"

#include "packages/consent/UserConsentManager.h"

namespace UCM::Steps {

tasks::Task<void> AttStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) {
    UserConsentManager::Log("ATT dialog is ignored on " + UserConsentManager::PlatformName());
    co_return;
}

}  // namespace UCM::Steps
