#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Trophies::Configs {
struct TrophiesConfig;
}

namespace Meta::Trophies::Installers {

/// The trophy track of the lobby: its service, the queries, the grant of collected trophies and
/// the trophy window's cards. Its service applies the experience parked in the buffer when the
/// scene starts.
class TrophyLobbyInstaller : public di::Installer {
public:
    /// The shipped trophy levels.
    TrophyLobbyInstaller();
    explicit TrophyLobbyInstaller(std::shared_ptr<Configs::TrophiesConfig> config);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::TrophiesConfig> _config;
};

}  // namespace Meta::Trophies::Installers
