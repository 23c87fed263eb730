/*
 * Declares the network that puts the statistics SDK behind the common analytics interface, with
 * its collaborators injected as shared pointers. Events pass through one buffer and one flag,
 * neither guarded by a lock.
 */
#pragma once

#include "packages/analytics/Configs/AnalyticsConfig.h"
#include "packages/analytics/Services/EventBuffer.h"
#include "packages/analytics/Services/EventFlusher.h"
#include "packages/analytics/Services/IAnalyticsDataProvider.h"
#include "packages/analytics/Services/IAnalyticsNetwork.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/sdk/Statistics/IStatisticsSdk.h"

#include <memory>

namespace Analytics::Services {

/// The statistics SDK's network: parameters go out as one JSON object text. Buffers
/// until Init; Init with the identity activates the SDK and delivers the buffer.
class StatisticsAnalyticsNetwork final : public IAnalyticsNetwork {
public:
    using Interfaces = di::Interfaces<IAnalyticsNetwork>;
    using Inject = di::Args<std::shared_ptr<Configs::AnalyticsConfig>, std::shared_ptr<IAnalyticsDataProvider>,
                            std::shared_ptr<sdk::IStatisticsSdk>>;

    StatisticsAnalyticsNetwork(std::shared_ptr<Configs::AnalyticsConfig> config,
                               std::shared_ptr<IAnalyticsDataProvider> dataProvider,
                               std::shared_ptr<sdk::IStatisticsSdk> sdk);

    void Init(const std::string& appId) override;
    void Init() override;
    void Track(const std::string& eventName, const nlohmann::ordered_json& parameters, bool sendBuffer) override;
    // Pausing and resuming change nothing here.
    void OnAppPause(bool) override {}

    // A view of the live buffer, valid only while this network exists.
    const EventBuffer& Buffer() const { return _eventBuffer; }

private:
    // The constructor rejects null for this and the next two pointers, so the methods use them
    // unchecked.
    std::shared_ptr<Configs::AnalyticsConfig> _config;
    std::shared_ptr<IAnalyticsDataProvider> _dataProvider;
    std::shared_ptr<sdk::IStatisticsSdk> _sdk;
    EventBuffer _eventBuffer;
    EventFlusher _flusher;
    // Decides whether Track buffers or reports; once true it is not reset.
    bool _isInitialized = false;
};

}  // namespace Analytics::Services
