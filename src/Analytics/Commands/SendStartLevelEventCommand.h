#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/SendEventCommand.h"

#include <string>

namespace Analytics::Commands {

/// "level_start": the start payload's keys, "start_point" and "level_type".
class SendStartLevelEventCommand final : public SendEventCommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::LevelStart;
    /// `payload`: a StartLevelEventPayload of its own (the installer builds it).
    SendStartLevelEventCommand(std::shared_ptr<Services::IAnalyticsService> service, std::shared_ptr<IPayload> payload)
        : SendEventCommand(std::move(service), std::move(payload)) {}

    void Execute(const std::string& startPoint, const std::string& levelType) {
        auto parameters = NewParameters();
        parameters[Constants::Parameters::StartPoint] = startPoint;
        parameters[Constants::Parameters::LevelType] = levelType;
        Send(EventName, std::move(parameters), false);
    }
};

}  // namespace Analytics::Commands
