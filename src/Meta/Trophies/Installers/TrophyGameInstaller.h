#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Trophies::Configs {
struct TrophiesConfig;
}

namespace Meta::Trophies::Installers {

/// The trophy track of the game scene: its service, which the run's systems receive. Its
/// service applies the experience parked in the buffer when the scene starts.
class TrophyGameInstaller : public di::Installer {
public:
    /// The shipped trophy levels.
    TrophyGameInstaller();
    explicit TrophyGameInstaller(std::shared_ptr<Configs::TrophiesConfig> config);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::TrophiesConfig> _config;
};

}  // namespace Meta::Trophies::Installers
