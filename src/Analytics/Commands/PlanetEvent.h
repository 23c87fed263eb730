/*
 * Builds the parameters that planet events have in common and holds the profile they are read
 * from; a derived class calls PlanetParameters, may append keys of its own, and then hands the
 * object to Send.
 */
#pragma once

#include "Analytics/Constants/Parameters.h"
#include "Analytics/Services/IAnalyticsProfile.h"
#include "packages/analytics/Commands/EmptyPayload.h"
#include "packages/analytics/Commands/SendEventCommand.h"

#include <stdexcept>
#include <string>

namespace Analytics::Commands {

/// A planet event: "id" and "playtime" (total), then what the event adds.
class PlanetEvent : public SendEventCommand {
protected:
    PlanetEvent(std::shared_ptr<Services::IAnalyticsService> service,
                std::shared_ptr<Services::IAnalyticsProfile> userProfile)
        : SendEventCommand(std::move(service), std::make_shared<EmptyPayload>()), _userProfile(std::move(userProfile)) {
        // Tests the member, since the constructor argument has already been moved from and is
        // empty here.
        if (!_userProfile) throw std::invalid_argument("the planet events need the profile");
    }

    nlohmann::ordered_json PlanetParameters(const std::string& planetId) {
        auto parameters = NewParameters();
        parameters[Constants::Parameters::Id] = planetId;
        parameters[Constants::Parameters::Playtime] = _userProfile->GetPlaytime();
        return parameters;
    }

    std::shared_ptr<Services::IAnalyticsProfile> _userProfile;
};

}  // namespace Analytics::Commands
