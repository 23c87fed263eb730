#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::IdleResourceMining::Configs {
class IdleResourceMiningDatabase;
}

namespace Meta::IdleResourceMining::Installers {

/// The idle-mining data and the service that credits the trips. Installed after the
/// shuttles, whose configuration gives the star multipliers.
class IdleResourceMiningInstaller : public di::Installer {
public:
    /// Reads the authored database.
    IdleResourceMiningInstaller();
    explicit IdleResourceMiningInstaller(std::shared_ptr<Configs::IdleResourceMiningDatabase> database);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::IdleResourceMiningDatabase> _database;
};

}  // namespace Meta::IdleResourceMining::Installers
