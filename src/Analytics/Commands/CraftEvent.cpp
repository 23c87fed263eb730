/*
 * Sends the craft event: the constructor gives the base class the service and an empty payload,
 * and Execute puts its three values into a new parameter set.
 */
#include "Analytics/Commands/CraftEvent.h"

#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/EmptyPayload.h"

#include <utility>

namespace Analytics::Commands {

CraftEvent::CraftEvent(std::shared_ptr<Services::IAnalyticsService> service)
    : SendEventCommand(std::move(service), std::make_shared<EmptyPayload>()) {}

void CraftEvent::Execute(const std::string& id, double count, double skip) {
    using Constants::Parameters;
    auto parameters = NewParameters();
    parameters[Parameters::Id] = id;
    parameters[Parameters::Count] = count;
    parameters[Parameters::Skip] = skip;
    // The set is moved, so it must be complete by now.
    Send(EventName, std::move(parameters), false);
}

}  // namespace Analytics::Commands
