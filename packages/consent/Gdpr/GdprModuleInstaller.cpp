/*
 * Binds what the consent step needs, from the identity provider up to GdprService. Instances given
 * to the constructor are bound as they are, while the consent manager is built by a factory.
 */
#include "packages/consent/Gdpr/GdprModuleInstaller.h"

#include "packages/consent/Gdpr/AppIdentityProvider.h"
#include "packages/consent/Gdpr/GdprFlow.h"
#include "packages/consent/Gdpr/GdprService.h"
#include "packages/consent/UserConsentManager.h"
#include "platform/di/Container.h"
#include "platform/sdk/Consent/IConsentPlatform.h"

#include <stdexcept>

namespace UCM::Gdpr {

GdprModuleInstaller::GdprModuleInstaller(std::shared_ptr<GdprModuleConfig> config,
                                         std::shared_ptr<UserConsentSettings> userConsentSettings,
                                         std::shared_ptr<UserConsentLocalization> userConsentLocalization)
    : _config(std::move(config)), _userConsentSettings(std::move(userConsentSettings)),
      _userConsentLocalization(std::move(userConsentLocalization)) {
    // Tests the members because the parameters have been moved from and would be null here. Absent
    // settings are let through.
    if (!_config || !_userConsentLocalization)
        throw std::invalid_argument("GdprModuleInstaller needs its config and the consent localization");
}

void GdprModuleInstaller::InstallBindings(di::Container& container) {
    container.Bind<AppIdentityProvider>().AsSingle();
    // Missing settings are the manager's own error to report.
    if (_userConsentSettings) container.Bind<UserConsentSettings>().FromInstance(_userConsentSettings);
    container.Bind<UserConsentLocalization>().FromInstance(_userConsentLocalization);
    container.Bind<GdprModuleConfig>().FromInstance(_config);
    // The settings are captured instead of resolved, since they have no binding when null. The
    // consent platform is resolved when the factory runs, so the application may bind it after
    // this installer.
    container.Bind<UserConsentManager>().FromFactory([settings = _userConsentSettings](di::Container& c) {
        return std::make_shared<UserConsentManager>(settings, c.Resolve<UserConsentLocalization>(),
                                                    c.Resolve<sdk::IConsentPlatform>());
    });
    container.Bind<GdprFlow>().AsSingle();
    // Makes the service available both as IGdprService and under its own type.
    container.BindInterfacesAndSelfTo<GdprService>().AsSingle();
}

}  // namespace UCM::Gdpr
