#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "packages/analytics/Commands/SendEventCommand.h"

namespace Analytics::Commands {

/// "rate_us" with "rate_result", the rate stored in the RateProvider.
class SendRateUsEventCommand final : public SendEventCommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::RateUs;
    /// `payload`: a RateUsEventPayload of its own (the installer builds it).
    SendRateUsEventCommand(std::shared_ptr<Services::IAnalyticsService> service, std::shared_ptr<IPayload> payload)
        : SendEventCommand(std::move(service), std::move(payload)) {}

    void Execute() { SendEventCommand::Execute(EventName, false); }
};

}  // namespace Analytics::Commands
