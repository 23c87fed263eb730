#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "Analytics/Constants/Parameters.h"
#include "Analytics/Services/IAnalyticsProfile.h"
#include "packages/analytics/Commands/SendEventCommand.h"

#include <stdexcept>

namespace Analytics::Commands {

/// "level_finish": the finish payload's keys, then "multiply"; the automatic finish of a
/// run left with the application closed counts one game session back ("level_count" keeps
/// its place).
class SendFinishLevelEventCommand final : public SendEventCommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::LevelFinish;
    /// `payload`: a FinishLevelEventPayload of its own (the installer builds it).
    SendFinishLevelEventCommand(std::shared_ptr<Services::IAnalyticsService> service, std::shared_ptr<IPayload> payload,
                                std::shared_ptr<Services::IAnalyticsProfile> userProfile)
        : SendEventCommand(std::move(service), std::move(payload)), _userProfile(std::move(userProfile)) {
        if (!_userProfile) throw std::invalid_argument("SendFinishLevelEventCommand needs the profile");
    }

    void Execute(bool multiply, bool autoEvent, bool sendBuffer) {
        auto parameters = NewParameters();
        parameters[Constants::Parameters::Multiply] = multiply ? 1 : 0;
        if (autoEvent) parameters[Constants::Parameters::LevelCount] = _userProfile->GameSessionCount() - 1;
        Send(EventName, std::move(parameters), sendBuffer);
    }

private:
    std::shared_ptr<Services::IAnalyticsProfile> _userProfile;
};

}  // namespace Analytics::Commands
