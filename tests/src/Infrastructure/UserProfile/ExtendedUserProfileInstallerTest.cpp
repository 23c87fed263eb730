/*
 * Starts a container with the profile, save system and time service installers against a temporary
 * save folder, then checks that the contracts resolve to one profile object and that starting
 * alone was enough to create its files.
 */
#include "Infrastructure/Installers/SaveSystemInstaller.h"
#include "Infrastructure/Installers/TimeServiceInstaller.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Infrastructure/UserProfile/ExtendedUserProfileInstaller.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/userprofile/PlaytimeController.h"
#include "packages/userprofile/PlaytimeMonoTracker.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Infrastructure::UserProfile::ExtendedUserProfile;

TEST(ExtendedUserProfileInstaller, OneProfileUnderEveryContractWithPlaytimeTrackingAtStart) {
    Tests::TempDir dir;
    const auto previous = engine::Application::PersistentDataPath();
    // Set before the container starts, so the files land in the temporary folder. The inner block
    // destroys the container before the old path is put back.
    engine::Application::SetPersistentDataPath(dir.Path().string());
    {
        di::Container app;
        app.Install<Infrastructure::UserProfile::ExtendedUserProfileInstaller>();
        app.Install<Infrastructure::Installers::SaveSystemInstaller>();
        app.Install<Infrastructure::Installers::TimeServiceInstaller>();
        app.Validate();
        app.Start();
        auto profile = app.Resolve<ExtendedUserProfile>();
        EXPECT_EQ(app.Resolve<userprofile::UserProfile>().get(), profile.get());
        // The interface is a base of the profile and may sit at another address inside it, so the
        // pointer is cast before comparing.
        EXPECT_EQ(app.Resolve<Analytics::Services::IAnalyticsProfile>().get(),
                  static_cast<Analytics::Services::IAnalyticsProfile*>(profile.get()));
        EXPECT_NE(app.TryResolve<userprofile::PlaytimeMonoTracker>(), nullptr);
        EXPECT_NE(app.TryResolve<userprofile::PlaytimeController>(), nullptr);
        // Saves are written in the background, so the file check has to wait for them.
        app.Resolve<SaveSystem::DataContainer>()->WaitForSaves();
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Saves" / "AnalyticsData.sav"))
            << "the profile was built at start, by the play-time controller";
    }
    engine::Application::SetPersistentDataPath(previous);
}

}  // namespace
