/*
 * Declares a one-shot step that needs only the profile and the signal bus. It overrides Run alone,
 * as it leaves no lock, subscription or view behind that would have to be undone.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "platform/di/Args.h"

#include <memory>

namespace di {
class SignalBus;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Tutorials::Scenarios::FreeModule {

/// Lets the lobby show its gift button from now on and tells it to. Completes at once.
class DrawOfferButtonStep final : public Base::TutorialStepBase<Configs::FreeModuleTutorialConfig> {
public:
    using Inject =
        di::Args<std::shared_ptr<Configs::FreeModuleTutorialConfig>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>, std::shared_ptr<di::SignalBus>>;
    // Both services are required: the constructor throws invalid_argument if either is null. The
    // parameter order matches the Inject list.
    DrawOfferButtonStep(std::shared_ptr<Configs::FreeModuleTutorialConfig> config,
                        std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                        std::shared_ptr<di::SignalBus> signalBus);

    void Run() override;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace Meta::Tutorials::Scenarios::FreeModule
