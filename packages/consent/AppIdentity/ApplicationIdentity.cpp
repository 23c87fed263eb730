/*
 * Asks Identity() for the identity a limited number of times and, when no attempt succeeds,
 * returns whatever Default() gives. RequestAsync wraps RetrieveAsync and passes the final result,
 * fallback or not, to Completed() before handing it back. The three accessors return references to
 * function-local statics, so assigning through one changes it for the whole process.
 */
#include "packages/consent/AppIdentity/ApplicationIdentity.h"

#include "packages/consent/AppIdentity/PlatformIdentity.h"
#include "packages/consent/AppIdentity/RegularIdentity.h"
#include "platform/core/Log.h"
#include "platform/tasks/Waits.h"

namespace Ostrel::Application::Identity {

std::shared_ptr<IApplicationIdentity>& ApplicationIdentity::Identity() {
    // Made on first use. RetrieveAsync reads it again for each attempt, so a replacement takes
    // effect at the next try, even midway through a request.
    static std::shared_ptr<IApplicationIdentity> identity = std::make_shared<PlatformIdentity>();
    return identity;
}

std::shared_ptr<IApplicationIdentity>& ApplicationIdentity::Default() {
    static std::shared_ptr<IApplicationIdentity> identity = std::make_shared<RegularIdentity>();
    return identity;
}

std::function<void(const IdentityResult&)>& ApplicationIdentity::Completed() {
    static std::function<void(const IdentityResult&)> completed = [](const IdentityResult&) {};
    return completed;
}

tasks::Task<IdentityResult> ApplicationIdentity::RequestAsync() { return RequestAsync(Options{}); }

tasks::Task<IdentityResult> ApplicationIdentity::RequestAsync(Options options) {
    auto retrieval = RetrieveAsync(options);
    IdentityResult result = co_await retrieval;
    // The callback can be assigned an empty function, and calling an empty std::function throws,
    // hence the test.
    if (Completed()) Completed()(result);
    co_return result;
}

tasks::Task<IdentityResult> ApplicationIdentity::RetrieveAsync(Options options) {
    // Retries come on top of the first try: 1 gives 2 attempts, 0 gives 1, and a negative count
    // such as -3 also gives 1.
    const int attempts = (options.RetryAttempts < 0 ? 0 : options.RetryAttempts) + 1;
    std::string failures;
    for (int i = 0; i < attempts; ++i) {
        auto request = Identity()->RequestAsync(options.Token, options.Timeout);
        IdentityResult result = co_await request;
        if (result.IsSuccess()) co_return result;
        failures += "\n(" + std::to_string(i + 1) + ") " + result.Message();
        // Dividing by a double keeps fractions of a second: 1500 ms waits 1.5.
        auto pause = tasks::Delay(options.RetryInterval.count() / 1000.0, tasks::TimeKind::Unscaled);
        co_await pause;
    }
    Log("Failed to request application identity after " + std::to_string(attempts) + " attempts:\n" + failures +
        "\n[RegularIdentity] was requested as fallback");
    auto fallback = Default()->RequestAsync(options.Token, options.Timeout);
    co_return co_await fallback;
}

void ApplicationIdentity::Log(const std::string& message) {
    core::Log(core::LogLevel::Info, LogChannel, "[ApplicationIdentity]: " + message);
}

void ApplicationIdentity::PrintVersion() { Log(std::string("v.") + Version); }

}  // namespace Ostrel::Application::Identity
