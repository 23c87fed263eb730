#include "Analytics/Commands/CraftEvent.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Commands {

CraftEvent::CraftEvent(std::shared_ptr<Services::IAnalyticsService> service) : _service(std::move(service)) {
    if (!_service) throw std::invalid_argument("CraftEvent needs the statistics");
}

void CraftEvent::Execute(const std::string& id, double count, double skip) {
    Data::AnalyticsEvent event{EventName, nlohmann::ordered_json::object(), false};
    event.Parameters["id"] = id;
    event.Parameters["count"] = count;
    event.Parameters["skip?"] = skip;
    _service->Track(event);
}

}  // namespace Analytics::Commands
