/*
 * Logs a fixed authorised result and finishes without showing a window or changing the context.
 * The readiness test inherited from AttStep returns false.
 */
#include "packages/consent/Steps/PrewarmedAttStep.h"

#include "packages/consent/UserConsentManager.h"

namespace UCM::Steps {

tasks::Task<void> PrewarmedAttStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) {
    UserConsentManager::Log("ATT Step: status received: Authorised");
    UserConsentManager::Log("ATT Step: skip step!");
    UserConsentManager::Log("ATT Step: prewarm window skipped, since ATT is provided.");
    UserConsentManager::Log("Prewarm returned false");
    co_return;
}

}  // namespace UCM::Steps
