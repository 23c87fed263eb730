/*
 * Holds what the module events with only an id and a rarity share: a derived class supplies the
 * name, and Execute sends both values under it.
 */
#include "Analytics/Commands/ModuleRarityEvent.h"

#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/EmptyPayload.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Commands {

// `eventName` must not be null and must outlive the command, since only the pointer is kept.
ModuleRarityEvent::ModuleRarityEvent(const char* eventName, std::shared_ptr<Services::IAnalyticsProfile> profile,
                                     std::shared_ptr<Services::IAnalyticsService> service)
    : SendEventCommand(std::move(service), std::make_shared<EmptyPayload>()), _eventName(eventName),
      _profile(std::move(profile)) {
    // Starts the message with the event name, which tells the derived events apart.
    if (!_profile) throw std::invalid_argument(std::string(eventName) + " needs the profile and the statistics");
}

void ModuleRarityEvent::Execute(const std::string& analyticsId, const std::string& rarity) {
    auto parameters = NewParameters();
    parameters[Constants::Parameters::Id] = analyticsId;
    parameters[Constants::Parameters::Rarity] = rarity;
    Send(_eventName, std::move(parameters), false);
}

}  // namespace Analytics::Commands
