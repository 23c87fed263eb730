#include "Analytics/Commands/ModuleGetEvent.h"

#include "packages/analytics/Data/AnalyticsEvent.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Commands {

ModuleGetEvent::ModuleGetEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                               std::shared_ptr<Services::IAnalyticsService> service)
    : _profile(std::move(profile)), _service(std::move(service)) {
    if (!_profile || !_service) throw std::invalid_argument("ModuleGetEvent needs the profile and the statistics");
}

void ModuleGetEvent::Execute(bool isFirst, const std::string& getMethod, const std::string& analyticsId,
                             const std::string& rarity) {
    Data::AnalyticsEvent event{EventName, nlohmann::ordered_json::object(), false};
    event.Parameters["is_first?"] = isFirst;
    event.Parameters["method"] = getMethod;
    event.Parameters["id"] = analyticsId;
    event.Parameters["rarity"] = rarity;
    _service->Track(event);
}

}  // namespace Analytics::Commands
