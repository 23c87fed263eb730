#pragma once

#include "Analytics/Payloads/FinishLevelEventPayload.h"
#include "Analytics/Services/IAnalyticsProfile.h"
#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

#include <stdexcept>

namespace Analytics::Commands {

/// "level_finish": the finish payload, then "multiply"; the automatic finish of a run
/// left with the application closed counts one game session back ("level_count" keeps
/// its place).
class SendFinishLevelEventCommand final : public SendEventCommand {
public:
    static constexpr const char* EventName = "level_finish";
    using Inject =
        di::Args<std::shared_ptr<Services::IAnalyticsService>, std::shared_ptr<Payloads::FinishLevelEventPayload>,
                 std::shared_ptr<Services::IAnalyticsProfile>>;
    SendFinishLevelEventCommand(std::shared_ptr<Services::IAnalyticsService> service,
                                std::shared_ptr<Payloads::FinishLevelEventPayload> payload,
                                std::shared_ptr<Services::IAnalyticsProfile> userProfile)
        : SendEventCommand(std::move(service), std::move(payload)), _userProfile(std::move(userProfile)) {
        if (!_userProfile) throw std::invalid_argument("SendFinishLevelEventCommand needs the profile");
    }

    void Execute(bool multiply, bool autoEvent, bool sendBuffer) {
        auto parameters = NewParameters();
        parameters["multiply"] = multiply ? 1 : 0;
        if (autoEvent) parameters["level_count"] = _userProfile->GameSessionCount() - 1;
        Send(EventName, std::move(parameters), sendBuffer);
    }

private:
    std::shared_ptr<Services::IAnalyticsProfile> _userProfile;
};

}  // namespace Analytics::Commands
