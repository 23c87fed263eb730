/*
 * Fills a new parameter set with id, count and skip and passes it to Send under the event name.
 */
#include "Analytics/Commands/MeltEvent.h"

#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/EmptyPayload.h"

#include <utility>

namespace Analytics::Commands {

MeltEvent::MeltEvent(std::shared_ptr<Services::IAnalyticsService> service)
    : SendEventCommand(std::move(service), std::make_shared<EmptyPayload>()) {}

void MeltEvent::Execute(const std::string& id, double count, double skip) {
    using Constants::Parameters;
    auto parameters = NewParameters();
    parameters[Parameters::Id] = id;
    parameters[Parameters::Count] = count;
    parameters[Parameters::Skip] = skip;
    Send(EventName, std::move(parameters), false);
}

}  // namespace Analytics::Commands
