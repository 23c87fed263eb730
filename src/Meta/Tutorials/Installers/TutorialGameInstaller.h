#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Tutorials::Configs {
struct TutorialDatabase;
}

namespace Meta::Tutorials::Installers {

/// The game scene's tutorials: one runner over the tutorial database and what it builds with. The run's HUD controller
/// is the scene's own.
class TutorialGameInstaller : public di::Installer {
public:
    /// The shipped tutorial database.
    TutorialGameInstaller();
    explicit TutorialGameInstaller(std::shared_ptr<Configs::TutorialDatabase> database);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::TutorialDatabase> _database;
};

}  // namespace Meta::Tutorials::Installers
