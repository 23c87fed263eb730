#pragma once

#include "platform/tasks/Task.h"

#include <string>

namespace UCM {
class UserConsentContext;
class UserConsentLocalization;
class UserConsentSettings;
}  // namespace UCM

namespace UCM::Steps {

/// One step of the consent flow: a readiness test and an awaitable body.
class BaseStep {
public:
    virtual ~BaseStep() = default;
    virtual bool IsStepReadyToDo(const UserConsentContext& context) const = 0;
    virtual tasks::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                     UserConsentContext& context) = 0;
    /// The step's type name, for the log.
    virtual std::string Name() const = 0;
};

}  // namespace UCM::Steps
