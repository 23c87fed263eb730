/*
 * Declares a one-shot step whose whole effect lies in the profile. It keeps nothing on screen and
 * holds no subscription, so it needs no End or OnDispose of its own.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "platform/di/Args.h"

#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Tutorials::Scenarios::FreeModule {

/// Switches the first offers on: the no-ads announcement and the start bundles. Completes
/// at once.
class LaunchShopOffersStep final : public Base::TutorialStepBase<Configs::FreeModuleTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::FreeModuleTutorialConfig>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    LaunchShopOffersStep(std::shared_ptr<Configs::FreeModuleTutorialConfig> config,
                         std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    void Run() override;

private:
    // Never null once the step is built, as the constructor throws without it; Run therefore uses
    // it unchecked.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
};

}  // namespace Meta::Tutorials::Scenarios::FreeModule
