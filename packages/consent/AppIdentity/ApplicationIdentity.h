#pragma once

#include "packages/consent/AppIdentity/IApplicationIdentity.h"
#include "packages/consent/AppIdentity/Options.h"

#include <functional>
#include <memory>
#include <string>

namespace Ostrel::Application::Identity {

/// The application's identity per installation: the platform's app-set id, with the
/// device's unique id as the fallback. Nothing is stored: every request asks again.
class ApplicationIdentity {
public:
    static constexpr const char* Version = "2.1.0";
    static constexpr const char* LogChannel = "identity";

    /// The platform's identity (the app-set id).
    static std::shared_ptr<IApplicationIdentity>& Identity();
    /// The fallback (the device's unique id).
    static std::shared_ptr<IApplicationIdentity>& Default();
    /// Called with every result, right before the request returns it.
    static std::function<void(const IdentityResult&)>& Completed();

    static tasks::Task<IdentityResult> RequestAsync();
    static tasks::Task<IdentityResult> RequestAsync(Options options);

    static void Log(const std::string& message);
    static void PrintVersion();

private:
    static tasks::Task<IdentityResult> RetrieveAsync(Options options);
};

}  // namespace Ostrel::Application::Identity
