#pragma once

#include "Analytics/Payloads/RateUsEventPayload.h"
#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

namespace Analytics::Commands {

/// "rate_us" with "rate_result", the rate stored in the RateProvider.
class SendRateUsEventCommand final : public SendEventCommand {
public:
    static constexpr const char* EventName = "rate_us";
    using Inject =
        di::Args<std::shared_ptr<Services::IAnalyticsService>, std::shared_ptr<Payloads::RateUsEventPayload>>;
    SendRateUsEventCommand(std::shared_ptr<Services::IAnalyticsService> service,
                           std::shared_ptr<Payloads::RateUsEventPayload> payload)
        : SendEventCommand(std::move(service), std::move(payload)) {}

    void Execute() { SendEventCommand::Execute(EventName, false); }
};

}  // namespace Analytics::Commands
