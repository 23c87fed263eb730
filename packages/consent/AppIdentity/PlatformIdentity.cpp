/*
 * Forwards a request to the wrapped identity under a token linked to the caller's, and turns
 * standard exceptions into failed results. The single _source belongs to the latest request.
 */
#include "packages/consent/AppIdentity/PlatformIdentity.h"

#include "packages/consent/AppIdentity/AndroidIdentity.h"
#include "platform/tasks/OperationCanceled.h"

#include <exception>

namespace Ostrel::Application::Identity {

PlatformIdentity::PlatformIdentity() : PlatformIdentity(Create()) {}

PlatformIdentity::PlatformIdentity(std::shared_ptr<IApplicationIdentity> identity) : _identity(std::move(identity)) {}

std::shared_ptr<IApplicationIdentity> PlatformIdentity::Create() { return std::make_shared<AndroidIdentity>(); }

tasks::Task<IdentityResult> PlatformIdentity::RequestAsync(tasks::CancellationToken token,
                                                           std::chrono::milliseconds timeout) {
    // Must come before the assignment, after which _source no longer reaches the earlier request.
    _source.Cancel();
    _source = tasks::CancellationSource::CreateLinked({token});
    auto identity = _identity;
    const auto linked = _source.Token();
    std::string message;
    try {
        auto request = identity->RequestAsync(linked, timeout);
        // Awaited inside the try block, so that an exception raised when the request resumes is
        // caught here instead of reaching the retry loop.
        co_return co_await request;
    } catch (const tasks::OperationCanceled&) {
        message = "OperationCanceledException";
    } catch (const std::exception& e) {
        message = std::string("Unexpected exception: ") + e.what();
    }
    co_return IdentityResult(std::string(), false, message);
}

}  // namespace Ostrel::Application::Identity
