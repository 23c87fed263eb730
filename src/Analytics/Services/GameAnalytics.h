#pragma once

#include "Analytics/Services/IAnalyticsProfile.h"
#include "Analytics/Services/IAnalyticsService.h"
#include "Analytics/Services/IGameAnalytics.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>

namespace Analytics::Services {

/// Builds the game's statistics events from the profile and hands them to the
/// statistics service.
class GameAnalytics : public IGameAnalytics {
public:
    using Interfaces = di::Interfaces<IGameAnalytics>;
    using Inject = di::Args<std::shared_ptr<IAnalyticsProfile>, std::shared_ptr<IAnalyticsService>>;

    GameAnalytics(std::shared_ptr<IAnalyticsProfile> profile, std::shared_ptr<IAnalyticsService> service);

    void SendNewSessionEvent() override;
    void SendPlanetCompleteEvent(const std::string& planetId) override;
    void SendPlanetDestroyedEvent(const std::string& planetId) override;
    void SendFinishLevelEvent(const std::string& result, float progress, bool multiply, bool autoEvent) override;
    void SendStartLevelEvent(const std::string& startPoint) override;
    void SendPlanetPurchaseEvent(const std::string& planetId) override;
    void SendResourceSellEvent(const std::string& resourceId, double countToSale) override;

private:
    std::shared_ptr<IAnalyticsProfile> _profile;
    std::shared_ptr<IAnalyticsService> _service;
};

}  // namespace Analytics::Services
