/*
 * Sends the event for a module the player received: the constructor passes the service to the base
 * class and refuses a missing profile, and Execute sends four values as parameters.
 */
#include "Analytics/Commands/ModuleGetEvent.h"

#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/EmptyPayload.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Commands {

ModuleGetEvent::ModuleGetEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                               std::shared_ptr<Services::IAnalyticsService> service)
    : SendEventCommand(std::move(service), std::make_shared<EmptyPayload>()), _profile(std::move(profile)) {
    // Only the profile is tested here; the service has already gone to the base class.
    if (!_profile) throw std::invalid_argument("ModuleGetEvent needs the profile and the statistics");
}

void ModuleGetEvent::Execute(bool isFirst, const std::string& getMethod, const std::string& analyticsId,
                             const std::string& rarity) {
    using Constants::Parameters;
    // A new set for each call, so nothing carries over from the previous module.
    auto parameters = NewParameters();
    parameters[Parameters::IsFirst] = isFirst;
    parameters[Parameters::Method] = getMethod;
    parameters[Parameters::Id] = analyticsId;
    parameters[Parameters::Rarity] = rarity;
    Send(EventName, std::move(parameters), false);
}

}  // namespace Analytics::Commands
