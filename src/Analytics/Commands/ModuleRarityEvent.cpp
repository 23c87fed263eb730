#include "Analytics/Commands/ModuleRarityEvent.h"

#include "packages/analytics/Data/AnalyticsEvent.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Commands {

ModuleRarityEvent::ModuleRarityEvent(const char* eventName, std::shared_ptr<Services::IAnalyticsProfile> profile,
                                     std::shared_ptr<Services::IAnalyticsService> service)
    : _eventName(eventName), _profile(std::move(profile)), _service(std::move(service)) {
    if (!_profile || !_service)
        throw std::invalid_argument(std::string(eventName) + " needs the profile and the statistics");
}

void ModuleRarityEvent::Execute(const std::string& analyticsId, const std::string& rarity) {
    Data::AnalyticsEvent event{_eventName, nlohmann::ordered_json::object(), false};
    event.Parameters["id"] = analyticsId;
    event.Parameters["rarity"] = rarity;
    _service->Track(event);
}

}  // namespace Analytics::Commands
