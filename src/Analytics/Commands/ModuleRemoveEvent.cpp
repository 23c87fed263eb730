#include "Analytics/Commands/ModuleRemoveEvent.h"

#include "packages/analytics/Data/AnalyticsEvent.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Commands {

ModuleRemoveEvent::ModuleRemoveEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                                     std::shared_ptr<Services::IAnalyticsService> service)
    : _profile(std::move(profile)), _service(std::move(service)) {
    if (!_profile || !_service) throw std::invalid_argument("ModuleRemoveEvent needs the profile and the statistics");
}

void ModuleRemoveEvent::Execute(const std::string& analyticsId, const std::string& rarity, const std::string& reason,
                                int32_t playtime, int32_t sessions) {
    Data::AnalyticsEvent event{EventName, nlohmann::ordered_json::object(), false};
    event.Parameters["id"] = analyticsId;
    event.Parameters["rarity"] = rarity;
    event.Parameters["method"] = reason;
    event.Parameters["time"] = playtime;
    event.Parameters["sessions"] = sessions;
    _service->Track(event);
}

}  // namespace Analytics::Commands
