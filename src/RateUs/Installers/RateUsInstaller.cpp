/*
 * Binds what the rate-us feature needs into the container. The service also asks for the user
 * profile and the time service, which are not bound here, so the container must be able to resolve
 * them by other means.
 */
#include "RateUs/Installers/RateUsInstaller.h"

#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "RateUs/Services/AndroidRateUsReviewLauncher.h"
#include "RateUs/Services/RateUsService.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace RateUs::Installers {

RateUsInstaller::RateUsInstaller(std::shared_ptr<Configs::RateUsConfig> config) : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("RateUsInstaller needs its config");
}

void RateUsInstaller::InstallBindings(di::Container& container) {
    container.BindInterfacesTo<Services::RateUsService>().AsSingle();
    container.Bind<Services::IRateUsReviewLauncher>().To<Services::AndroidRateUsReviewLauncher>().AsSingle();
    // Hands out the object given to the constructor, so its loaded values are the ones used.
    container.Bind<Configs::RateUsConfig>().FromInstance(_config);
}

}  // namespace RateUs::Installers
