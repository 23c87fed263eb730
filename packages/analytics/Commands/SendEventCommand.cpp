/*
 * Builds an event from a name and a parameter object and passes it to the analytics service.
 */
#include "packages/analytics/Commands/SendEventCommand.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Commands {

SendEventCommand::SendEventCommand(std::shared_ptr<Services::IAnalyticsService> analyticsService,
                                   std::shared_ptr<IPayload> payload)
    : AnalyticsService(std::move(analyticsService)), Payload(std::move(payload)) {
    // Checks the members because the arguments were moved from above.
    if (!AnalyticsService || !Payload) throw std::invalid_argument("SendEventCommand needs the service and a payload");
}

void SendEventCommand::Execute(const std::string& eventName, bool sendBuffer) {
    // The payload is asked again on each call, so one command can be executed repeatedly without
    // carrying parameters over.
    Send(eventName, Payload->Get(), sendBuffer);
}

void SendEventCommand::Send(const std::string& eventName, nlohmann::ordered_json parameters, bool sendBuffer) {
    AnalyticsService->Track(Data::AnalyticsEvent{eventName, std::move(parameters), sendBuffer});
}

}  // namespace Analytics::Commands
