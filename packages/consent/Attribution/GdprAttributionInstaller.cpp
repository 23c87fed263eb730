#include "packages/consent/Attribution/GdprAttributionInstaller.h"

#include "packages/consent/Attribution/AttributionInitializer.h"
#include "packages/consent/Attribution/AttributionPreInitCommand.h"
#include "packages/consent/Attribution/MockAttributionPostInitCommand.h"
#include "packages/consent/Gdpr/AppIdentityProvider.h"
#include "platform/di/Container.h"
#include "platform/sdk/Attribution/IAttributionSdk.h"

#include <stdexcept>

namespace UCM::Attribution {

GdprAttributionInstaller::GdprAttributionInstaller(std::shared_ptr<AttributionConfig> config)
    : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("GdprAttributionInstaller needs the attribution config");
}

void GdprAttributionInstaller::InstallBindings(di::Container& container) {
    container.Bind<AttributionConfig>().FromInstance(_config);
    // The container binds one instance per type: the two commands are made here, where
    // the initializer takes them, instead of being told apart by id.
    container.Bind<AttributionInitializer>()
        .FromFactory([](di::Container& c) {
            auto sdk = c.Resolve<sdk::IAttributionSdk>();
            return std::make_shared<AttributionInitializer>(
                c.Resolve<AttributionConfig>(), sdk,
                std::make_shared<AttributionPreInitCommand>(c.Resolve<Gdpr::AppIdentityProvider>(), sdk),
                std::make_shared<MockAttributionPostInitCommand>());
        })
        .NonLazy();
}

}  // namespace UCM::Attribution
