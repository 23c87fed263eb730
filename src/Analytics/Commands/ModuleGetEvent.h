#pragma once

#include "Analytics/Services/IAnalyticsProfile.h"
#include "packages/analytics/Services/IAnalyticsService.h"
#include "Infrastructure/Commands/ICommand.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Analytics::Commands {

/// "module_get" with "is_first?", "method", "id" and "rarity".
class ModuleGetEvent final : public Infrastructure::Commands::ICommand {
public:
    static constexpr const char* EventName = "module_get";

    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsProfile>, std::shared_ptr<Services::IAnalyticsService>>;
    ModuleGetEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                   std::shared_ptr<Services::IAnalyticsService> service);

    /// Does nothing: the event needs the module.
    void Execute() override {}
    void Execute(bool isFirst, const std::string& getMethod, const std::string& analyticsId, const std::string& rarity);

private:
    std::shared_ptr<Services::IAnalyticsProfile> _profile;
    std::shared_ptr<Services::IAnalyticsService> _service;
};

}  // namespace Analytics::Commands
