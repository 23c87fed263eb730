/*
 * Reads the identity when the command executes, not when it is constructed, and passes it to the
 * SDK.
 */
#include "packages/consent/Attribution/AttributionPreInitCommand.h"

#include "packages/consent/Gdpr/AppIdentityProvider.h"
#include "platform/sdk/Attribution/IAttributionSdk.h"

namespace UCM::Attribution {

void AttributionPreInitCommand::Execute() { _sdk->SetCustomerUserId(_appIdentityProvider->Id()); }

}  // namespace UCM::Attribution
