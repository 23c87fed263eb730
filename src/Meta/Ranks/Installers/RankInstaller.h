#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Ranks::Configs {
struct RankDatabase;
}

namespace Meta::Ranks::Installers {

/// The ranks of the lobby: their titles and icons, and the service that reads the rank off
/// the trophy track (bound before it).
class RankInstaller : public di::Installer {
public:
    /// The shipped ranks.
    RankInstaller();
    explicit RankInstaller(std::shared_ptr<Configs::RankDatabase> database);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::RankDatabase> _database;
};

}  // namespace Meta::Ranks::Installers
