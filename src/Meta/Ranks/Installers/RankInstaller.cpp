/*
 * Supplies the rank database and the rank service to a container.
 */
#include "Meta/Ranks/Installers/RankInstaller.h"

#include "Meta/Ranks/Configs/RankDatabaseReader.h"
#include "Meta/Ranks/Services/RankService.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::Ranks::Installers {

// Copies the shipped database, so the bound object is separate from the one the reader keeps.
RankInstaller::RankInstaller()
    : _database(std::make_shared<Configs::RankDatabase>(Configs::RankDatabaseReader::Shipped())) {}

// Lets the caller supply the ranks; null is refused here, before anything is bound.
RankInstaller::RankInstaller(std::shared_ptr<Configs::RankDatabase> database) : _database(std::move(database)) {
    if (!_database) throw std::invalid_argument("RankInstaller needs the rank database");
}

void RankInstaller::InstallBindings(di::Container& container) {
    container.Bind<Services::RankService>();
    container.Bind<Configs::RankDatabase>().FromInstance(_database);
}

}  // namespace Meta::Ranks::Installers
