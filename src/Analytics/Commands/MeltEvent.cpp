#include "Analytics/Commands/MeltEvent.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Commands {

MeltEvent::MeltEvent(std::shared_ptr<Services::IAnalyticsService> service) : _service(std::move(service)) {
    if (!_service) throw std::invalid_argument("MeltEvent needs the statistics");
}

void MeltEvent::Execute(const std::string& id, double count, double skip) {
    Data::AnalyticsEvent event{EventName, nlohmann::ordered_json::object(), false};
    event.Parameters["id"] = id;
    event.Parameters["count"] = count;
    event.Parameters["skip?"] = skip;
    _service->Track(event);
}

}  // namespace Analytics::Commands
