#include "Meta/Trophies/Installers/TrophyLobbyInstaller.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Trophies/Configs/TrophiesConfigReader.h"
#include "Meta/Trophies/Services/TrophyContentProcessor.h"
#include "Meta/Trophies/Services/TrophyProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::Trophies::Installers {

TrophyLobbyInstaller::TrophyLobbyInstaller()
    : _config(std::make_shared<Configs::TrophiesConfig>(Configs::TrophiesConfigReader::Shipped())) {}

TrophyLobbyInstaller::TrophyLobbyInstaller(std::shared_ptr<Configs::TrophiesConfig> config)
    : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("TrophyLobbyInstaller needs the trophies config");
}

// In this order. A commented line is a binding whose class is not written yet.
void TrophyLobbyInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::TrophiesConfig>().FromInstance(_config);
    container.BindInterfacesAndSelfTo<Services::TrophyService>();
    container.Bind<Services::TrophyProvider>();
    container.Bind<Services::TrophyContentProcessor>();
    // TrophyFactory: interfaces and self
    // the trophy card pool
}

}  // namespace Meta::Trophies::Installers
