#pragma once

#include "packages/analytics/Data/AnalyticsEvent.h"
#include "packages/analytics/Services/IAnalyticsService.h"

#include <string>
#include <vector>

namespace Analytics::Services {

/// Keeps every tracked event, in order, with its parameters: the recording double of the
/// statistics service for tests and demos (the game binds AnalyticsService).
class RecordingAnalyticsService : public IAnalyticsService {
public:
    void Track(const Data::AnalyticsEvent& event) override;

    const std::vector<Data::AnalyticsEvent>& Events() const { return _events; }
    /// The names of the tracked events, in order.
    std::vector<std::string> Names() const;
    void Clear() { _events.clear(); }

private:
    std::vector<Data::AnalyticsEvent> _events;
};

}  // namespace Analytics::Services
