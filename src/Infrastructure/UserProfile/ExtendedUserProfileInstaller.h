#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::UserProfile {

/// The game profile for the whole application, with play-time tracking. Installed by
/// the application container before the save system's installer: the profile is built
/// on first request, by then every binding it needs exists.
class ExtendedUserProfileInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::UserProfile
