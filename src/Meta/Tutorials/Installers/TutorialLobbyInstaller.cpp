#include "Meta/Tutorials/Installers/TutorialLobbyInstaller.h"

#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"
#include "Meta/Tutorials/Hud/Configs/TutorialHudDatabase.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "packages/windows/WindowsContainer.h"
#include "Meta/Tutorials/Installers/TutorialBindings.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Installers {

TutorialLobbyInstaller::TutorialLobbyInstaller()
    : _database(std::make_shared<Configs::TutorialDatabase>(Configs::TutorialDatabaseReader::Shipped())) {}

TutorialLobbyInstaller::TutorialLobbyInstaller(std::shared_ptr<Configs::TutorialDatabase> database)
    : _database(std::move(database)) {
    if (!_database) throw std::invalid_argument("TutorialLobbyInstaller needs the tutorial database");
}

void TutorialLobbyInstaller::InstallBindings(di::Container& container) {
    TutorialBindings::Install(container, _database);
    container.Bind<Hud::Services::TutorialShadeService>().AsSingle();
}

}  // namespace Meta::Tutorials::Installers
