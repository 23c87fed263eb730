/*
 * Registers one profile under its base type, its concrete type and the statistics interface, along
 * with the play-time classes and the first-session detector. The concrete and statistics bindings
 * don't construct a profile of their own: both go through SharedProfile, which resolves the base
 * binding and casts the result.
 */
#include "Infrastructure/UserProfile/ExtendedUserProfileInstaller.h"

#include "Analytics/Services/FirstSessionDetector.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "packages/userprofile/PlaytimeController.h"
#include "packages/userprofile/PlaytimeMonoTracker.h"
#include "platform/di/Container.h"

#include <memory>

namespace Infrastructure::UserProfile {

namespace {

std::shared_ptr<ExtendedUserProfile> SharedProfile(di::Container& c) {
    // The cast is unchecked, so it holds only while InstallBindings maps the base type to
    // ExtendedUserProfile; changing that mapping means changing this line too.
    return std::static_pointer_cast<ExtendedUserProfile>(c.Resolve<userprofile::UserProfile>());
}

}  // namespace

void ExtendedUserProfileInstaller::InstallBindings(di::Container& container) {
    container.Bind<userprofile::UserProfile>().To<ExtendedUserProfile>();
    container.Bind<ExtendedUserProfile>().FromFactory(&SharedProfile);
    // The statistics side reads the same profile through its own interface.
    container.Bind<Analytics::Services::IAnalyticsProfile>().FromFactory(
        [](di::Container& c) -> std::shared_ptr<Analytics::Services::IAnalyticsProfile> { return SharedProfile(c); });
    container.Bind<userprofile::PlaytimeMonoTracker>().NonLazy();
    container.BindInterfacesAndSelfTo<userprofile::PlaytimeController>().NonLazy();
    container.BindInterfacesTo<Analytics::Services::FirstSessionDetector>();
}

}  // namespace Infrastructure::UserProfile
