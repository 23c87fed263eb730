/*
 * Binds the idle-mining database as one shared instance, along with the service that works from
 * it. The default constructor reads the database from its default path, so bad data fails while
 * the installer is being made, before anything is bound; the other constructor takes a database
 * that is already built.
 */
#include "Meta/IdleResourceMining/Installers/IdleResourceMiningInstaller.h"

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabaseReader.h"
#include "Meta/IdleResourceMining/Services/IdleResourceMiningService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::IdleResourceMining::Installers {

IdleResourceMiningInstaller::IdleResourceMiningInstaller()
    : IdleResourceMiningInstaller(
          std::make_shared<Configs::IdleResourceMiningDatabase>(Configs::IdleResourceMiningDatabaseReader::Load())) {}

IdleResourceMiningInstaller::IdleResourceMiningInstaller(std::shared_ptr<Configs::IdleResourceMiningDatabase> database)
    : _database(std::move(database)) {
    // Refusing null here means that `InstallBindings` has a database to bind.
    if (!_database) throw std::invalid_argument("IdleResourceMiningInstaller needs the idle-mining database");
}

void IdleResourceMiningInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::IdleResourceMiningDatabase>().FromInstance(_database);
    // `NonLazy` because the service has to exist even if no other object asks for it.
    container.BindInterfacesAndSelfTo<Services::IdleResourceMiningService>().NonLazy();
}

}  // namespace Meta::IdleResourceMining::Installers
