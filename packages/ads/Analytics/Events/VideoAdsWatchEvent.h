#pragma once

#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

#include <memory>
#include <utility>

namespace Ads::Analytics::Events {

/// Its payload is bound for it alone; the name comes from the ads config.
class VideoAdsWatchEvent final : public ::Analytics::Commands::SendEventCommand {
public:
    using Inject = di::Args<std::shared_ptr<::Analytics::Services::IAnalyticsService>,
                            std::shared_ptr<::Analytics::Commands::IPayload>>;
    VideoAdsWatchEvent(std::shared_ptr<::Analytics::Services::IAnalyticsService> service,
                       std::shared_ptr<::Analytics::Commands::IPayload> payload)
        : SendEventCommand(std::move(service), std::move(payload)) {}
};

}  // namespace Ads::Analytics::Events
