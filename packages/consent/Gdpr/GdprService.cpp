/*
 * Awaits the identity request before starting the flow, which reads the stored id.
 */
#include "packages/consent/Gdpr/GdprService.h"

namespace UCM::Gdpr {

tasks::Task<bool> GdprService::RunWithGdpr() {
    auto flow = _gdprFlow;
    auto identity = _appIdentityProvider->GetAppId();
    co_await identity;
    auto run = flow->Run();
    co_return co_await run;
}

}  // namespace UCM::Gdpr
