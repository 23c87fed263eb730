/*
 * Records events in memory: Track appends a copy, and Names builds a new list, so later tracking
 * does not change one already returned.
 */
#include "Analytics/Services/RecordingAnalyticsService.h"

namespace Analytics::Services {

void RecordingAnalyticsService::Track(const Data::AnalyticsEvent& event) { _events.push_back(event); }

std::vector<std::string> RecordingAnalyticsService::Names() const {
    std::vector<std::string> names;
    names.reserve(_events.size());
    for (const auto& e : _events) names.push_back(e.Name);
    return names;
}

}  // namespace Analytics::Services
