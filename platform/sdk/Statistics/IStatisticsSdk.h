#pragma once

#include "platform/sdk/Statistics/StatisticsActivationSettings.h"

#include <string>

namespace sdk {

/// The statistics vendor SDK: activated once with an API key, then takes events with
/// their parameters as one JSON object text and sends them in batches.
class IStatisticsSdk {
public:
    virtual ~IStatisticsSdk() = default;
    virtual void SetUserProfileId(const std::string& profileId) = 0;
    /// Throws std::invalid_argument for an API key that is not a 36-character UUID text.
    virtual void Activate(const StatisticsActivationSettings& settings) = 0;
    virtual bool IsActivated() const = 0;
    /// Queues the event. Throws std::logic_error before activation.
    virtual void ReportEvent(const std::string& eventName, const std::string& parametersJson) = 0;
    /// Sends the queued events now instead of with the next batch.
    virtual void SendEventsBuffer() = 0;
};

}  // namespace sdk
