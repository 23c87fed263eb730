/*
 * Passes analytics events to the statistics SDK as JSON text and holds back those that come too
 * early. Init with an id fills the activation settings from the config and the data provider,
 * activates the SDK, then hands the buffer to the flusher. Track picks the path by the shared
 * initialised flag: buffer while it is false, SDK once it is true.
 */
#include "packages/analytics/Services/StatisticsAnalyticsNetwork.h"

#include "platform/core/Log.h"
#include "platform/di/TypeName.h"
#include "platform/sdk/Statistics/IStatisticsSdk.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Services {

StatisticsAnalyticsNetwork::StatisticsAnalyticsNetwork(std::shared_ptr<Configs::AnalyticsConfig> config,
                                                       std::shared_ptr<IAnalyticsDataProvider> dataProvider,
                                                       std::shared_ptr<sdk::IStatisticsSdk> sdk)
    : _config(std::move(config)), _dataProvider(std::move(dataProvider)), _sdk(std::move(sdk)) {
    // Tests the members, because the moves have already left the parameters null.
    if (!_config || !_dataProvider || !_sdk)
        throw std::invalid_argument("StatisticsAnalyticsNetwork needs the config, the data provider and the SDK");
}

void StatisticsAnalyticsNetwork::Init(const std::string& appId) {
    // The identity and the key stay out of the log.
    _sdk->SetUserProfileId(appId);
    sdk::StatisticsActivationSettings settings;
    settings.ApiKey = _config->StatisticsApiKey;
    settings.CrashReporting = _config->crashReporting;
    settings.SessionTimeout = _config->sessionTimeout;
    settings.LocationTracking = _config->locationTracking;
    settings.Logs = _config->logs;
    // Inverted on purpose: a first launch gives false, any later launch gives true.
    settings.HandleFirstActivationAsUpdate = !_dataProvider->IsFirstLaunch();
    settings.DataSendingEnabled = _config->dataSendingEnabled;
    _sdk->Activate(settings);
    // Set before the flush, since Track would put an event back into the buffer while this is
    // still false.
    _isInitialized = true;
    _flusher.FlushEvents(_eventBuffer, *this);
}

void StatisticsAnalyticsNetwork::Init() {
    core::Log(core::LogLevel::Info, "analytics",
              "Initialize Analytics Network: " + di::TypeName<StatisticsAnalyticsNetwork>());
    _isInitialized = true;
}

void StatisticsAnalyticsNetwork::Track(const std::string& eventName, const nlohmann::ordered_json& parameters,
                                       bool sendBuffer) {
    // Comes before the buffering, so events tracked while tracking is off are dropped, not kept
    // for later.
    if (!_config->statisticsEventTrackingEnabled) return;
    if (!_isInitialized) {
        _eventBuffer.Add(eventName, parameters);
        return;
    }
    // ordered_json keeps the key order and writes whole doubles with their point (3.0).
    _sdk->ReportEvent(eventName, parameters.dump());
    if (sendBuffer) _sdk->SendEventsBuffer();
}

}  // namespace Analytics::Services
