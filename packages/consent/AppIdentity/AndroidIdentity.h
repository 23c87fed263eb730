#pragma once

#include "packages/consent/AppIdentity/IApplicationIdentity.h"

#include <memory>
#include <mutex>
#include <string>

namespace Ostrel::Application::Identity {

/// The app-set id from the platform class's "GetAppId", waited for once a frame.
class AndroidIdentity : public IApplicationIdentity {
public:
    static constexpr const char* ClassName = "com.ostrel.application.identity.provider.AppIdProvider";

    tasks::Task<IdentityResult> RequestAsync(tasks::CancellationToken token,
                                             std::chrono::milliseconds timeout) override;

    /// False for blank ids and ids of only zeros and dashes (what the platform reports
    /// when it has none).
    static bool IsValid(const std::string& id);
    /// "00:00:05" as the time span writes itself.
    static std::string TimeSpanText(std::chrono::milliseconds span);

private:
    // The platform may answer from another thread: the result is only swapped under the
    // lock, and each request has its own so a late answer cannot land in the next one.
    struct Pending {
        std::mutex mutex;
        std::shared_ptr<const IdentityResult> result;
        void Set(IdentityResult value);
        std::shared_ptr<const IdentityResult> Get();
    };
    static void OnSuccess(Pending& pending, const std::string& id);
    static void OnFail(Pending& pending, const std::string& error);
};

}  // namespace Ostrel::Application::Identity
