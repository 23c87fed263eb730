/*
 * Binds the trophy config, service and provider for the game scene. Both constructors leave a
 * non-null config in _config, and InstallBindings hands that same instance to the container.
 */
#include "Meta/Trophies/Installers/TrophyGameInstaller.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Trophies/Configs/TrophiesConfigReader.h"
#include "Meta/Trophies/Services/TrophyProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::Trophies::Installers {

// make_shared copies the kept config, so this installer's instance has its own level list; the
// card prefab pointer is still shared.
TrophyGameInstaller::TrophyGameInstaller()
    : _config(std::make_shared<Configs::TrophiesConfig>(Configs::TrophiesConfigReader::Shipped())) {}

TrophyGameInstaller::TrophyGameInstaller(std::shared_ptr<Configs::TrophiesConfig> config) : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("TrophyGameInstaller needs the trophies config");
}

void TrophyGameInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::TrophiesConfig>().FromInstance(_config);
    container.BindInterfacesAndSelfTo<Services::TrophyService>();
    container.BindInterfacesAndSelfTo<Services::TrophyProvider>();
}

}  // namespace Meta::Trophies::Installers
