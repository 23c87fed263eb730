/*
 * Reopens the consent platform's first layer through CmpStep's shared routine, which also stores
 * the answer. One static flag covers all instances, so a second call made while a showing is
 * pending returns at once.
 */
#include "packages/consent/Steps/SettingsCmpStep.h"

#include "packages/consent/Steps/CmpStep.h"
#include "packages/consent/UserConsentContext.h"
#include "packages/consent/UserConsentManager.h"

namespace UCM::Steps {

bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext& context) const {
    return context.CmpReadyStatus && !context.CmpReadyStatus->consents.empty();
}

tasks::Task<void> SettingsCmpStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    if (isShowing) {
        UserConsentManager::Log("Another instance of settings is showing, or preparing to show!");
        co_return;
    }
    isShowing = true;
    UserConsentManager::Log("Show CMP not from start flow!");
    try {
        auto shown = CmpStep::ShowFirstLayerAndWait(context);
        co_await shown;
    } catch (...) {
        // Without this reset a failed showing would block every later one.
        isShowing = false;
        throw;
    }
    isShowing = false;
}

}  // namespace UCM::Steps
