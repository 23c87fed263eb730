/*
 * Adapts the platform's callback interface to two std::function objects, so a requester can pass
 * lambdas instead of deriving its own class.
 */
#pragma once

#include "platform/sdk/AppSetId/AppIdProviderCallback.h"

#include <functional>
#include <string>

namespace Ostrel::Application::Identity {

/// Forwards the platform's answer to the two actions, on whatever thread it comes.
class AppSetIdCallback : public sdk::AppIdProviderCallback {
public:
    static constexpr const char* ProxyInterfaceName = "com.ostrel.application.identity.provider.AppIdProviderCallback";

    AppSetIdCallback(std::function<void(const std::string&)> onSuccess, std::function<void(const std::string&)> onError)
        : _onSuccess(std::move(onSuccess)), _onError(std::move(onError)) {}

    void onSuccess(const std::string& result) override {
        // Calling an empty std::function throws, so a missing action is skipped.
        if (_onSuccess) _onSuccess(result);
    }
    void onError(const std::string& error) override {
        if (_onError) _onError(error);
    }

private:
    // Whatever the actions capture lives as long as this callback.
    std::function<void(const std::string&)> _onSuccess;
    std::function<void(const std::string&)> _onError;
};

}  // namespace Ostrel::Application::Identity
