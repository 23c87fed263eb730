/*
 * Declares the service behind the popup's answers, exposed to the container through its interface.
 * Its collaborators are forward-declared, so the source file must include their full definitions
 * before using them.
 */
#pragma once

#include "RateUs/Services/IRateUsService.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace GameTime::Services {
class TimeService;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace RateUs::Configs {
struct RateUsConfig;
}

namespace RateUs::Services {

class IRateUsReviewLauncher;

class RateUsService final : public IRateUsService {
public:
    using Interfaces = di::Interfaces<IRateUsService>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Configs::RateUsConfig>, std::shared_ptr<GameTime::Services::TimeService>,
                            std::shared_ptr<IRateUsReviewLauncher>>;
    // Throws std::invalid_argument if any argument is null, so the methods use the members
    // unchecked.
    RateUsService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                  std::shared_ptr<Configs::RateUsConfig> config, std::shared_ptr<GameTime::Services::TimeService> time,
                  std::shared_ptr<IRateUsReviewLauncher> launcher);

    // A coroutine that uses members after its await, so the caller must keep the service alive
    // until it finishes; the presenter does so with a local shared_ptr.
    tasks::Task<> LaunchReview(int32_t userReviewMark) override;
    void SetReshow() override;
    /// Sets "isRateUsEnabled" to false for good.
    void DisableFeature();

private:
    // Receives the closing count, the next display time and the enabled flag.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Configs::RateUsConfig> _config;
    std::shared_ptr<GameTime::Services::TimeService> _time;
    std::shared_ptr<IRateUsReviewLauncher> _launcher;
};

}  // namespace RateUs::Services
