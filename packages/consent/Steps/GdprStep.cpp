/*
 * Starts the manager's consent window flow when no GDPR answer is stored and waits until it ends.
 * Any stored answer skips it, since only the key's presence is tested.
 */
#include "packages/consent/Steps/GdprStep.h"

#include "packages/consent/UserConsentContext.h"
#include "packages/consent/UserConsentManager.h"

namespace UCM::Steps {

tasks::Task<void> GdprStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    UserConsentManager::Log("Gdpr step started");
    if (context.GdprEverAnswered()) {
        UserConsentManager::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    UserConsentManager::Log("No GDPR answer is stored: the consent window flow starts");
    // Set before the wait, so the mark holds while the window is open.
    context.SetGdprShownThisTime();
    auto window = UserConsentManager::Instance()->ShowGdprWindow(false, "");
    co_await window;
}

void GdprStep::ShowIosNativeDialog() const { UserConsentManager::LogError("This cannot be called on Android!"); }

}  // namespace UCM::Steps
