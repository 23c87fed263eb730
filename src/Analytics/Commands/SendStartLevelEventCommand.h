#pragma once

#include "Analytics/Payloads/StartLevelEventPayload.h"
#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

#include <string>

namespace Analytics::Commands {

/// "level_start": the start payload, "start_point" and "level_type".
class SendStartLevelEventCommand final : public SendEventCommand {
public:
    static constexpr const char* EventName = "level_start";
    using Inject =
        di::Args<std::shared_ptr<Services::IAnalyticsService>, std::shared_ptr<Payloads::StartLevelEventPayload>>;
    SendStartLevelEventCommand(std::shared_ptr<Services::IAnalyticsService> service,
                               std::shared_ptr<Payloads::StartLevelEventPayload> payload)
        : SendEventCommand(std::move(service), std::move(payload)) {}

    void Execute(const std::string& startPoint, const std::string& levelType) {
        auto parameters = NewParameters();
        parameters["start_point"] = startPoint;
        parameters["level_type"] = levelType;
        Send(EventName, std::move(parameters), false);
    }
};

}  // namespace Analytics::Commands
