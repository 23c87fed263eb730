/*
 * Reports a bought planet with nothing beyond the parameters PlanetEvent supplies.
 */
#pragma once

#include "Analytics/Commands/PlanetEvent.h"
#include "Analytics/Constants/GameEvents.h"
#include "platform/di/Args.h"

namespace Analytics::Commands {

/// "planet_purchase" with "id" and "playtime" (total).
class PlanetPurchaseEvent final : public PlanetEvent {
public:
    static constexpr const char* EventName = Constants::GameEvents::PlanetPurchase;
    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsService>, std::shared_ptr<Services::IAnalyticsProfile>>;
    PlanetPurchaseEvent(std::shared_ptr<Services::IAnalyticsService> service,
                        std::shared_ptr<Services::IAnalyticsProfile> userProfile)
        : PlanetEvent(std::move(service), std::move(userProfile)) {}

    // The temporary from PlanetParameters goes straight into Send, so no std::move is needed; the
    // false flag means the event is not asked to wait in the networks' buffers.
    void Execute(const std::string& planetId) { Send(EventName, PlanetParameters(planetId), false); }
};

}  // namespace Analytics::Commands
