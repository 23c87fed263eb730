#pragma once

#include "Analytics/Services/IAnalyticsProfile.h"
#include "Infrastructure/Commands/ICommand.h"
#include "packages/analytics/Commands/SendEventCommand.h"

#include <memory>
#include <string>

namespace Analytics::Commands {

/// A module event with "id" (the module's analytics id) and "rarity".
class ModuleRarityEvent : public SendEventCommand, public Infrastructure::Commands::ICommand {
public:
    /// Does nothing: the event needs the module.
    void Execute() override {}
    void Execute(const std::string& analyticsId, const std::string& rarity);

protected:
    ModuleRarityEvent(const char* eventName, std::shared_ptr<Services::IAnalyticsProfile> profile,
                      std::shared_ptr<Services::IAnalyticsService> service);

private:
    const char* _eventName;
    std::shared_ptr<Services::IAnalyticsProfile> _profile;
};

}  // namespace Analytics::Commands
