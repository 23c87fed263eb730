#include "Analytics/Commands/TalentUnlockedEvent.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Commands {

TalentUnlockedEvent::TalentUnlockedEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                                         std::shared_ptr<Services::IAnalyticsService> service)
    : _profile(std::move(profile)), _service(std::move(service)) {
    if (!_profile || !_service) throw std::invalid_argument("TalentUnlockedEvent needs the profile and the statistics");
}

void TalentUnlockedEvent::Execute(const std::string& id, int32_t level, const std::string& method) {
    Data::AnalyticsEvent event{EventName, nlohmann::ordered_json::object(), false};
    event.Parameters["playtime"] = _profile->GetPlaytime();
    event.Parameters["id"] = id;
    event.Parameters["level"] = level;
    event.Parameters["method"] = method;
    _service->Track(event);
}

}  // namespace Analytics::Commands
