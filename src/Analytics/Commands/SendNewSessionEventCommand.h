#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "packages/analytics/Commands/SendEventCommand.h"

namespace Analytics::Commands {

/// "session_start" with "session_number"; kept in the networks' buffers until they start.
class SendNewSessionEventCommand final : public SendEventCommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::SessionStart;
    /// `payload`: a NewSessionEventPayload of its own (the installer builds it).
    SendNewSessionEventCommand(std::shared_ptr<Services::IAnalyticsService> service, std::shared_ptr<IPayload> payload)
        : SendEventCommand(std::move(service), std::move(payload)) {}

    void Execute() { SendEventCommand::Execute(EventName, true); }
};

}  // namespace Analytics::Commands
