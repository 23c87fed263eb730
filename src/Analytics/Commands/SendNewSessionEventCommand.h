#pragma once

#include "Analytics/Payloads/NewSessionEventPayload.h"
#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

namespace Analytics::Commands {

/// "session_start" with "session_number"; kept in the networks' buffers until they start.
class SendNewSessionEventCommand final : public SendEventCommand {
public:
    static constexpr const char* EventName = "session_start";
    using Inject =
        di::Args<std::shared_ptr<Services::IAnalyticsService>, std::shared_ptr<Payloads::NewSessionEventPayload>>;
    SendNewSessionEventCommand(std::shared_ptr<Services::IAnalyticsService> service,
                               std::shared_ptr<Payloads::NewSessionEventPayload> payload)
        : SendEventCommand(std::move(service), std::move(payload)) {}

    void Execute() { SendEventCommand::Execute(EventName, true); }
};

}  // namespace Analytics::Commands
