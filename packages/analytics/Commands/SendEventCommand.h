#pragma once

#include "packages/analytics/Commands/IPayload.h"
#include "packages/analytics/Services/IAnalyticsService.h"

#include <memory>
#include <string>

namespace Analytics::Commands {

/// The base of every event command: the payload's parameters, then the command's own,
/// tracked through the statistics service.
class SendEventCommand {
public:
    SendEventCommand(std::shared_ptr<Services::IAnalyticsService> analyticsService, std::shared_ptr<IPayload> payload);
    virtual ~SendEventCommand() = default;

    /// Tracks `eventName` with the payload's parameters.
    void Execute(const std::string& eventName, bool sendBuffer);

protected:
    /// Tracks `eventName` with `parameters` (a payload's, extended by the command).
    void Send(const std::string& eventName, nlohmann::ordered_json parameters, bool sendBuffer);
    nlohmann::ordered_json NewParameters() { return Payload->Get(); }

    std::shared_ptr<Services::IAnalyticsService> AnalyticsService;
    std::shared_ptr<IPayload> Payload;
};

}  // namespace Analytics::Commands
