/*
 * Declares the command that reports a received module, built from a profile and an analytics
 * service that the container can inject.
 */
#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "Analytics/Services/IAnalyticsProfile.h"
#include "Infrastructure/Commands/ICommand.h"
#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Analytics::Commands {

/// "module_get" with "is_first?", "method", "id" and "rarity".
class ModuleGetEvent final : public SendEventCommand, public Infrastructure::Commands::ICommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::ModuleGet;

    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsProfile>, std::shared_ptr<Services::IAnalyticsService>>;
    // Throws std::invalid_argument when the profile is null. The order of the arguments matches
    // Inject.
    ModuleGetEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                   std::shared_ptr<Services::IAnalyticsService> service);

    /// Does nothing: the event needs the module.
    void Execute() override {}
    // This overload sends the event. It is not part of ICommand's parameterless call, so callers
    // need the concrete type to reach it.
    void Execute(bool isFirst, const std::string& getMethod, const std::string& analyticsId, const std::string& rarity);

private:
    std::shared_ptr<Services::IAnalyticsProfile> _profile;
};

}  // namespace Analytics::Commands
