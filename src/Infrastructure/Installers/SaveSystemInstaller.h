#pragma once

#include "packages/savesystem/SerializerSettingsProvider.h"
#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The save repository, the save container and its focus/quit saving.
class SaveSystemInstaller : public di::Installer {
public:
    /// `registerTypes` lists the saved classes that a "$type" may create.
    explicit SaveSystemInstaller(SaveSystem::SerializerSettingsProvider::TypeRegistration registerTypes = {})
        : _registerTypes(std::move(registerTypes)) {}

    void InstallBindings(di::Container& container) override;

private:
    SaveSystem::SerializerSettingsProvider::TypeRegistration _registerTypes;
};

}  // namespace Infrastructure::Installers
