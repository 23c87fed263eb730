#pragma once

#include "packages/analytics/Configs/AnalyticsConfig.h"
#include "packages/analytics/Services/EventBuffer.h"
#include "packages/analytics/Services/EventFlusher.h"
#include "packages/analytics/Services/IAnalyticsNetwork.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/sdk/Social/ISocialSdk.h"

#include <memory>

namespace Analytics::Services {

/// The social SDK's network. Ready once the SDK reports itself initialised; the buffer
/// is delivered from the SDK's completion handler.
class SocialAnalyticsNetworks final : public IAnalyticsNetwork,
                                      public std::enable_shared_from_this<SocialAnalyticsNetworks> {
public:
    using Interfaces = di::Interfaces<IAnalyticsNetwork>;
    using Inject = di::Args<std::shared_ptr<Configs::AnalyticsConfig>, std::shared_ptr<sdk::ISocialSdk>>;

    SocialAnalyticsNetworks(std::shared_ptr<Configs::AnalyticsConfig> config, std::shared_ptr<sdk::ISocialSdk> sdk);

    void Init(const std::string& appId) override;
    void Init() override;
    void Track(const std::string& eventName, const nlohmann::ordered_json& parameters, bool sendBuffer) override;
    /// Coming back (not paused) activates the SDK again, retrying a failed initialisation.
    void OnAppPause(bool isPaused) override;

    const EventBuffer& Buffer() const { return _buffer; }

private:
    void ActivateSocialSdk();
    void OnInitComplete();

    std::shared_ptr<Configs::AnalyticsConfig> _analyticsConfig;
    std::shared_ptr<sdk::ISocialSdk> _sdk;
    EventBuffer _buffer;
    EventFlusher _flusher;
};

}  // namespace Analytics::Services
