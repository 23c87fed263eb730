/*
 * Reports a sale of a resource by adding its id and amount to a fresh parameter object and sending
 * it; it needs no profile, so the service is its sole dependency.
 */
#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/EmptyPayload.h"
#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

#include <string>

namespace Analytics::Commands {

/// "resource_sell" with "id" and "count" (the amount sold).
class ResourceSellEvent final : public SendEventCommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::ResourceSell;
    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsService>>;
    explicit ResourceSellEvent(std::shared_ptr<Services::IAnalyticsService> service)
        : SendEventCommand(std::move(service), std::make_shared<EmptyPayload>()) {}

    void Execute(const std::string& resourceId, double countToSale) {
        auto parameters = NewParameters();
        parameters[Constants::Parameters::Id] = resourceId;
        // Kept as a double in the JSON, so a sale of 2.5 units is reported as 2.5 and not rounded
        // to a whole number.
        parameters[Constants::Parameters::Count] = countToSale;
        Send(EventName, std::move(parameters), false);
    }
};

}  // namespace Analytics::Commands
