#pragma once

#include "packages/analytics/Services/IAnalyticsService.h"
#include "Infrastructure/Commands/ICommand.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Analytics::Commands {

/// "melt" with "id" (the resource), "count" (its lifetime count after the addition) and
/// "skip?" (hard currency spent to skip, 0 otherwise).
class MeltEvent final : public Infrastructure::Commands::ICommand {
public:
    static constexpr const char* EventName = "melt";

    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsService>>;
    explicit MeltEvent(std::shared_ptr<Services::IAnalyticsService> service);

    /// Does nothing: the event needs the resource.
    void Execute() override {}
    void Execute(const std::string& id, double count, double skip);

private:
    std::shared_ptr<Services::IAnalyticsService> _service;
};

}  // namespace Analytics::Commands
