#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Tutorials::Configs {
struct TutorialDatabase;
}

namespace Meta::Tutorials::Installers {

/// The lobby's tutorials: one runner over the tutorial database and what it builds with.
class TutorialLobbyInstaller : public di::Installer {
public:
    /// The shipped tutorial database.
    TutorialLobbyInstaller();
    explicit TutorialLobbyInstaller(std::shared_ptr<Configs::TutorialDatabase> database);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::TutorialDatabase> _database;
};

}  // namespace Meta::Tutorials::Installers
