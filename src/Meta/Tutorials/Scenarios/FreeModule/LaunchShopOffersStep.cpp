/*
 * Sets the no-ads announcement and starts the bundle offers in the profile, then completes in the
 * same call.
 */
#include "Meta/Tutorials/Scenarios/FreeModule/LaunchShopOffersStep.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::FreeModule {

LaunchShopOffersStep::LaunchShopOffersStep(std::shared_ptr<Configs::FreeModuleTutorialConfig> config,
                                           std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : TutorialStepBase(std::move(config)), _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("LaunchShopOffersStep needs the profile");
}

void LaunchShopOffersStep::Run() {
    TutorialStepBase::Run();
    _profile->SetAnnouncementNoAds();
    _profile->StartBundleOffers();
    // Reached only if both profile calls return; an exception from either would leave the step
    // uncompleted.
    SetCompleted();
}

}  // namespace Meta::Tutorials::Scenarios::FreeModule
