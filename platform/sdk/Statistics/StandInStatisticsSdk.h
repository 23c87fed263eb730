#pragma once

#include "platform/sdk/EventLog/EventLogFile.h"
#include "platform/sdk/Statistics/IStatisticsSdk.h"

#include <memory>
#include <string>
#include <vector>

namespace sdk {

/// Behaves like the vendor SDK without a network: reported events wait in its queue and
/// go out with the next batch (a later frame) or at once on SendEventsBuffer; each sent
/// event is appended to the event log as {"network":"statistics","event":...,"parameters":...}.
/// With data sending off nothing leaves the queue.
class StandInStatisticsSdk final : public IStatisticsSdk {
public:
    StandInStatisticsSdk();
    explicit StandInStatisticsSdk(EventLogFile log);
    ~StandInStatisticsSdk() override;

    void SetUserProfileId(const std::string& profileId) override;
    void Activate(const StatisticsActivationSettings& settings) override;
    bool IsActivated() const override { return _activated; }
    void ReportEvent(const std::string& eventName, const std::string& parametersJson) override;
    void SendEventsBuffer() override;

    int Activations() const { return _activations; }
    const StatisticsActivationSettings& Settings() const { return _settings; }
    bool HasUserProfileId() const { return !_profileId.empty(); }
    /// Events reported and not sent yet.
    size_t Queued() const { return _queue.size(); }
    /// The lines sent so far, in order.
    const std::vector<std::string>& Sent() const { return _sent; }

private:
    struct Pending {
        std::string Name;
        std::string Parameters;
    };
    void ScheduleBatch();

    EventLogFile _log;
    std::string _profileId;
    StatisticsActivationSettings _settings;
    bool _activated = false;
    int _activations = 0;
    std::vector<Pending> _queue;
    std::vector<std::string> _sent;
    // Lets a batch scheduled for a later frame know the SDK is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _batchScheduled = false;
};

}  // namespace sdk
