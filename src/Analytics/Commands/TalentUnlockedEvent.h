#pragma once

#include "Analytics/Services/IAnalyticsProfile.h"
#include "packages/analytics/Services/IAnalyticsService.h"
#include "Infrastructure/Commands/ICommand.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Analytics::Commands {

/// "talent_unlocked" with "playtime" (total), "id", "level" and "method" (how it was paid).
class TalentUnlockedEvent final : public Infrastructure::Commands::ICommand {
public:
    static constexpr const char* EventName = "talent_unlocked";

    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsProfile>, std::shared_ptr<Services::IAnalyticsService>>;
    TalentUnlockedEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                        std::shared_ptr<Services::IAnalyticsService> service);

    /// Does nothing: the event needs the talent.
    void Execute() override {}
    void Execute(const std::string& id, int32_t level, const std::string& method);

private:
    std::shared_ptr<Services::IAnalyticsProfile> _profile;
    std::shared_ptr<Services::IAnalyticsService> _service;
};

}  // namespace Analytics::Commands
