/*
 * Reports a finished planet by taking the common parameters built in PlanetEvent, adding the run's
 * time and passing them to Send.
 */
#pragma once

#include "Analytics/Commands/PlanetEvent.h"
#include "Analytics/Constants/GameEvents.h"
#include "platform/di/Args.h"

namespace Analytics::Commands {

/// "planet_complete" with "id", "playtime" (total) and "time" (the run's play time).
class PlanetCompleteEvent final : public PlanetEvent {
public:
    static constexpr const char* EventName = Constants::GameEvents::PlanetComplete;
    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsService>, std::shared_ptr<Services::IAnalyticsProfile>>;
    PlanetCompleteEvent(std::shared_ptr<Services::IAnalyticsService> service,
                        std::shared_ptr<Services::IAnalyticsProfile> userProfile)
        : PlanetEvent(std::move(service), std::move(userProfile)) {}

    void Execute(const std::string& planetId) {
        auto parameters = PlanetParameters(planetId);
        // Added after PlanetParameters returns, so the ordered JSON object keeps it behind "id"
        // and "playtime"; assigning it earlier would change the key order in the sent event.
        parameters[Constants::Parameters::Time] = _userProfile->GetAnalyticsLevelPlaytime();
        Send(EventName, std::move(parameters), false);
    }
};

}  // namespace Analytics::Commands
