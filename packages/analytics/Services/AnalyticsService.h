#pragma once

#include "packages/analytics/Configs/AnalyticsConfig.h"
#include "packages/analytics/Services/IAnalyticsNetwork.h"
#include "packages/analytics/Services/IAnalyticsService.h"
#include "platform/core/Event.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace Analytics::Services {

/// Hands every statistics event to each network in order. Until Init the networks
/// buffer what they get; from Init on, focus changes reach them too.
class AnalyticsService final : public IAnalyticsService {
public:
    using Interfaces = di::Interfaces<IAnalyticsService>;
    using Inject = di::Args<di::All<IAnalyticsNetwork>, std::shared_ptr<Configs::AnalyticsConfig>>;

    AnalyticsService(std::vector<std::shared_ptr<IAnalyticsNetwork>> networks,
                     std::shared_ptr<Configs::AnalyticsConfig> config);

    /// Starts every network; one that throws is logged and skipped.
    void Init();
    void Init(const std::string& appId);
    bool IsInitialized() const { return _initialized; }

    void Track(const Data::AnalyticsEvent& event) override;
    void Track(const std::string& eventName, const nlohmann::ordered_json& parameters, bool sendBuffer);

    /// Logs the event as DebugLogText writes it.
    static void DebugLogEvent(const std::string& eventName, const nlohmann::ordered_json& parameters);
    /// "DEBUG_ANALYTICS_LOG: <name> : <key> : <value> ;..." for every parameter in order.
    static std::string DebugLogText(const std::string& eventName, const nlohmann::ordered_json& parameters);
    /// A parameter's text: texts as they are, True/False, numbers culture-independent in
    /// the general format ("1E+16"), nothing for a missing value.
    static std::string ValueText(const nlohmann::ordered_json& value);

    /// What the engine's focus event calls; public for tests.
    void OnFocusChanged(bool hasFocus);

private:
    template <class Call>
    void InitNetworks(Call call);

    std::vector<std::shared_ptr<IAnalyticsNetwork>> _networks;
    std::shared_ptr<Configs::AnalyticsConfig> _analyticsConfig;
    bool _initialized = false;
    core::Subscription _focus;
};

}  // namespace Analytics::Services
