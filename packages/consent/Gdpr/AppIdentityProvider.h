#pragma once

#include "packages/consent/AppIdentity/IApplicationIdentity.h"
#include "platform/di/Args.h"

#include <functional>
#include <string>

namespace UCM::Gdpr {

/// The application identity of this start: the statistics profile id, the mediation user
/// id and the attribution customer user id. Empty until a request succeeds.
class AppIdentityProvider {
public:
    using Request = std::function<tasks::Task<Ostrel::Application::Identity::IdentityResult>()>;
    using Inject = di::Args<>;

    /// Asks the application identity library with its default options.
    AppIdentityProvider();
    /// Asks `request` instead (tests).
    explicit AppIdentityProvider(Request request) : _request(std::move(request)) {}

    const std::string& Id() const { return _id; }
    tasks::Task<std::string> GetAppId();

private:
    Request _request;
    std::string _id;
};

}  // namespace UCM::Gdpr
