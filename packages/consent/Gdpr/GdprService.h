/*
 * Puts the identity provider and the consent flow behind one interface, so the caller awaits a
 * single task.
 */
#pragma once

#include "packages/consent/Gdpr/AppIdentityProvider.h"
#include "packages/consent/Gdpr/GdprFlow.h"
#include "packages/consent/Gdpr/IGdprService.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace UCM::Gdpr {

/// The consent step the loading screen waits for: the identity first, then the flow.
class GdprService : public IGdprService {
public:
    using Interfaces = di::Interfaces<IGdprService>;
    using Inject = di::Args<std::shared_ptr<GdprFlow>, std::shared_ptr<AppIdentityProvider>>;

    GdprService(std::shared_ptr<GdprFlow> gdprFlow, std::shared_ptr<AppIdentityProvider> appIdentityProvider)
        : _gdprFlow(std::move(gdprFlow)), _appIdentityProvider(std::move(appIdentityProvider)) {}

    // The request's result is not examined: after a failure the flow still runs, with an empty id
    // if none was stored before.
    tasks::Task<bool> RunWithGdpr() override;

private:
    // Copied into the coroutine by RunWithGdpr, so the flow survives the waits even without this
    // service.
    std::shared_ptr<GdprFlow> _gdprFlow;
    std::shared_ptr<AppIdentityProvider> _appIdentityProvider;
};

}  // namespace UCM::Gdpr
