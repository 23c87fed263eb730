#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "Analytics/Services/IAnalyticsProfile.h"
#include "Infrastructure/Commands/ICommand.h"
#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Analytics::Commands {

/// "module_remove" with "id", "rarity", "method" (the reason),
/// "time" and "sessions" (the module's own counters).
class ModuleRemoveEvent final : public SendEventCommand, public Infrastructure::Commands::ICommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::ModuleRemove;

    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsProfile>, std::shared_ptr<Services::IAnalyticsService>>;
    ModuleRemoveEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                      std::shared_ptr<Services::IAnalyticsService> service);

    /// Does nothing: the event needs the module.
    void Execute() override {}
    void Execute(const std::string& analyticsId, const std::string& rarity, const std::string& reason, int32_t playtime,
                 int32_t sessions);

private:
    std::shared_ptr<Services::IAnalyticsProfile> _profile;
};

}  // namespace Analytics::Commands
