/*
 * Sends one analytics event for an opened chest: Execute fills a new parameter set with its two
 * arguments and passes it to the base class's Send.
 */
#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/EmptyPayload.h"
#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <string>

namespace Analytics::Commands {

/// "chest_open" with "tier" (the chest's tier) and "method" (how it was opened).
class ChestOpenEvent final : public SendEventCommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::ChestOpen;
    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsService>>;
    // The base receives an empty payload, because the event's own values travel as parameters.
    explicit ChestOpenEvent(std::shared_ptr<Services::IAnalyticsService> service)
        : SendEventCommand(std::move(service), std::make_shared<EmptyPayload>()) {}

    // Each call starts from NewParameters, so the command holds no values between chests and can
    // be executed repeatedly.
    void Execute(int32_t tier, const std::string& method) {
        auto parameters = NewParameters();
        parameters[Constants::Parameters::Tier] = tier;
        parameters[Constants::Parameters::Method] = method;
        Send(EventName, std::move(parameters), false);
    }
};

}  // namespace Analytics::Commands
