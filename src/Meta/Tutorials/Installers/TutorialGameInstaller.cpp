/*
 * Installs tutorials in the game scene: it keeps a database, shipped or given, and hands it to the
 * shared bindings together with the planets provider they rely on.
 */
#include "Meta/Tutorials/Installers/TutorialGameInstaller.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"
#include "Meta/Tutorials/Installers/TutorialBindings.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Installers {

TutorialGameInstaller::TutorialGameInstaller()
    : _database(std::make_shared<Configs::TutorialDatabase>(Configs::TutorialDatabaseReader::Shipped())) {}

TutorialGameInstaller::TutorialGameInstaller(std::shared_ptr<Configs::TutorialDatabase> database)
    : _database(std::move(database)) {
    // Tests the member because the parameter has been moved from by now. A null database fails
    // here, not later during a run.
    if (!_database) throw std::invalid_argument("TutorialGameInstaller needs the tutorial database");
}

void TutorialGameInstaller::InstallBindings(di::Container& container) {
    // The launch rules ask for planet runs; only the lobby binds the provider otherwise.
    container.BindInterfacesAndSelfTo<Planets::Providers::PlayerPlanetsProvider>();
    // Passes a copy of the pointer, so the installer keeps its own hold on the database.
    TutorialBindings::Install(container, _database);
}

}  // namespace Meta::Tutorials::Installers
