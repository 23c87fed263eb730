/*
 * Installs tutorials in the lobby: the shared bindings first, then the shade service, one HUD
 * controller for each screen that steps can point at, and the drop guard. The database is fixed at
 * construction, either the shipped one or one given by the caller, and is shared with the
 * container. Unlike the game scene's installer, this one does not bind the planets provider, since
 * the lobby binds it elsewhere.
 */
#include "Meta/Tutorials/Installers/TutorialLobbyInstaller.h"

#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/Tutorials/Hud/Configs/TutorialHudDatabase.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/InventoryTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyPlanetTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/RecipesTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ShopTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Services/LobbyTutorialDropGuard.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "packages/windows/WindowsContainer.h"
#include "Meta/Tutorials/Installers/TutorialBindings.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Installers {

// Reads the shipped database into a new shared object, so two installers built this way do not
// share one.
TutorialLobbyInstaller::TutorialLobbyInstaller()
    : _database(std::make_shared<Configs::TutorialDatabase>(Configs::TutorialDatabaseReader::Shipped())) {}

TutorialLobbyInstaller::TutorialLobbyInstaller(std::shared_ptr<Configs::TutorialDatabase> database)
    : _database(std::move(database)) {
    // Checked after the move, on the member, since the parameter is empty by then whatever was
    // passed.
    if (!_database) throw std::invalid_argument("TutorialLobbyInstaller needs the tutorial database");
}

void TutorialLobbyInstaller::InstallBindings(di::Container& container) {
    // Brings in the runner, launch rules and factories that the game scene uses too; the lines
    // below are for the lobby alone.
    TutorialBindings::Install(container, _database);
    // A single instance, so the controllers and steps that ask for it work with the same shade.
    container.Bind<Hud::Services::TutorialShadeService>().AsSingle();
    // The steps' hold on each screen, made when a step first asks.
    container.Bind<Hud::Controllers::LobbyTutorialHUDController>().AsSingle();
    container.Bind<Hud::Controllers::LobbyPlanetTutorialHUDController>().AsSingle();
    container.Bind<Hud::Controllers::TalentsTutorialHUDController>().AsSingle();
    container.Bind<Hud::Controllers::GlobalMapTutorialHUDController>().AsSingle();
    container.Bind<Hud::Controllers::InventoryTutorialHUDController>().AsSingle();
    container.Bind<Hud::Controllers::RecipesTutorialHUDController>().AsSingle();
    container.Bind<Hud::Controllers::ShopTutorialHUDController>().AsSingle();
    container.Bind<Hud::Controllers::ModuleTutorialHUDController>().AsSingle();
    // Bound under its interfaces too, unlike the controllers above, so the container can also
    // reach it through them.
    container.BindInterfacesAndSelfTo<Hud::Services::LobbyTutorialDropGuard>();
}

}  // namespace Meta::Tutorials::Installers
