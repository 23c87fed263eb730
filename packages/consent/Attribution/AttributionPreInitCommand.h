/*
 * Declares the command run from the first callback of the SDK's initialisation. It holds its own
 * shared reference to the SDK. Both pointers must be non-null, because Execute uses them untested.
 */
#pragma once

#include "packages/consent/Attribution/IAttributionInitCommand.h"

#include <memory>

namespace sdk {
// Declaring the name is enough for a shared_ptr member.
class IAttributionSdk;
}

namespace UCM::Gdpr {
class AppIdentityProvider;
}

namespace UCM::Attribution {

/// Gives the attribution SDK the application identity as its customer user id.
class AttributionPreInitCommand : public IAttributionInitCommand {
public:
    AttributionPreInitCommand(std::shared_ptr<Gdpr::AppIdentityProvider> appIdentityProvider,
                              std::shared_ptr<sdk::IAttributionSdk> sdk)
        : _appIdentityProvider(std::move(appIdentityProvider)), _sdk(std::move(sdk)) {}
    void Execute() override;

private:
    std::shared_ptr<Gdpr::AppIdentityProvider> _appIdentityProvider;
    std::shared_ptr<sdk::IAttributionSdk> _sdk;
};

}  // namespace UCM::Attribution
