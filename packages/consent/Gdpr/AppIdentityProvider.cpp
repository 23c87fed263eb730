/*
 * Requests the identity through a replaceable function and keeps the last successful result, which
 * Id then returns without a new request.
 */
#include "packages/consent/Gdpr/AppIdentityProvider.h"

#include "packages/consent/AppIdentity/ApplicationIdentity.h"
#include "platform/core/Log.h"

namespace UCM::Gdpr {

AppIdentityProvider::AppIdentityProvider()
    : _request([] { return Ostrel::Application::Identity::ApplicationIdentity::RequestAsync(); }) {}

tasks::Task<std::string> AppIdentityProvider::GetAppId() {
    auto request = _request();
    const Ostrel::Application::Identity::IdentityResult result = co_await request;
    if (result.IsSuccess()) {
        _id = result.Result();
        // The identity itself stays out of the log.
        core::Log(core::LogLevel::Info, "identity", "[App Id] Id: <" + std::to_string(_id.size()) + " characters>");
    } else {
        core::Log(core::LogLevel::Error, "identity", "[App Id] Something went wrong : " + result.Message());
    }
    // After a failure this is the id of an earlier success, or empty if there was none; the caller
    // sees no exception for a failed result.
    co_return _id;
}

}  // namespace UCM::Gdpr
