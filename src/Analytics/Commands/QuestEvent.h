/*
 * Builds and sends events about quests for derived classes that supply the event name. Execute
 * sends the parameters as they are, while a derived class can call QuestParameters itself to send
 * play time counted from an earlier moment.
 */
#pragma once

#include "Analytics/Constants/Parameters.h"
#include "Analytics/Data/AnalyticsQuestType.h"
#include "Analytics/Services/IAnalyticsProfile.h"
#include "packages/analytics/Commands/EmptyPayload.h"
#include "packages/analytics/Commands/SendEventCommand.h"

#include <stdexcept>
#include <string>

namespace Analytics::Commands {

/// A quest event: "id", "type" (the AnalyticsQuestType's name), "goal" (the goal asset's
/// name) and "playtime" (total).
class QuestEvent : public SendEventCommand {
public:
    void Execute(const std::string& questId, Data::AnalyticsQuestType type, const std::string& goalName) {
        // Passing 0 as playtimeBefore leaves the profile's total unchanged in "playtime".
        Send(_eventName, QuestParameters(questId, type, goalName, 0), false);
    }

protected:
    QuestEvent(const char* eventName, std::shared_ptr<Services::IAnalyticsService> service,
               std::shared_ptr<Services::IAnalyticsProfile> userProfile)
        : SendEventCommand(std::move(service), std::make_shared<EmptyPayload>()), _eventName(eventName),
          _userProfile(std::move(userProfile)) {
        if (!_userProfile) throw std::invalid_argument(std::string(eventName) + " needs the profile");
    }

    /// "playtime" is the total play time minus `playtimeBefore`.
    nlohmann::ordered_json QuestParameters(const std::string& questId, Data::AnalyticsQuestType type,
                                           const std::string& goalName, int32_t playtimeBefore) {
        auto parameters = NewParameters();
        parameters[Constants::Parameters::Id] = questId;
        parameters[Constants::Parameters::Type] = Data::NameOf(type);
        parameters[Constants::Parameters::Goal] = goalName;
        // With a total of 900 and a playtimeBefore of 600 the event carries 300; a playtimeBefore
        // above the total gives a negative value.
        parameters[Constants::Parameters::Playtime] = _userProfile->GetPlaytime() - playtimeBefore;
        return parameters;
    }

    // Holds the pointer without copying the text, so the name must outlive the command, as a
    // string literal does.
    const char* _eventName;
    std::shared_ptr<Services::IAnalyticsProfile> _userProfile;
};

}  // namespace Analytics::Commands
