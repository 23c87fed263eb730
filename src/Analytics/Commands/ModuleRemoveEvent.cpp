/*
 * Sends the event for a module that was removed: the constructor requires a profile, and Execute
 * sends the module's id and rarity with the reason, play time and session count it is given.
 */
#include "Analytics/Commands/ModuleRemoveEvent.h"

#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/EmptyPayload.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Commands {

ModuleRemoveEvent::ModuleRemoveEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                                     std::shared_ptr<Services::IAnalyticsService> service)
    : SendEventCommand(std::move(service), std::make_shared<EmptyPayload>()), _profile(std::move(profile)) {
    // Tests the member, because the argument is empty after the move.
    if (!_profile) throw std::invalid_argument("ModuleRemoveEvent needs the profile and the statistics");
}

void ModuleRemoveEvent::Execute(const std::string& analyticsId, const std::string& rarity, const std::string& reason,
                                int32_t playtime, int32_t sessions) {
    using Constants::Parameters;
    auto parameters = NewParameters();
    parameters[Parameters::Id] = analyticsId;
    parameters[Parameters::Rarity] = rarity;
    // The reason travels under the shared "method" key, so reports must look for it there.
    parameters[Parameters::Method] = reason;
    parameters[Parameters::Time] = playtime;
    parameters[Parameters::Sessions] = sessions;
    Send(EventName, std::move(parameters), false);
}

}  // namespace Analytics::Commands
