#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "Infrastructure/Commands/ICommand.h"
#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Analytics::Commands {

/// "craft" with "id" (the resource), "count" (its lifetime count after the addition) and
/// "skip?" (hard currency spent to skip, 0 otherwise).
class CraftEvent final : public SendEventCommand, public Infrastructure::Commands::ICommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::Craft;

    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsService>>;
    explicit CraftEvent(std::shared_ptr<Services::IAnalyticsService> service);

    /// Does nothing: the event needs the resource.
    void Execute() override {}
    void Execute(const std::string& id, double count, double skip);
};

}  // namespace Analytics::Commands
