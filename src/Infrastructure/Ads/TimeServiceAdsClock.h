#pragma once

#include "GameTime/Services/TimeService.h"
#include "packages/ads/Services/IAdsClock.h"
#include "platform/di/Args.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Infrastructure::Ads {

/// The ads' one clock is the game's trusted clock: moving the device's date neither
/// brings an interstitial forward nor pushes it back.
class TimeServiceAdsClock final : public ::Ads::Services::IAdsClock {
public:
    using Inject = di::Args<std::shared_ptr<GameTime::Services::TimeService>>;
    explicit TimeServiceAdsClock(std::shared_ptr<GameTime::Services::TimeService> timeService)
        : _timeService(std::move(timeService)) {
        if (!_timeService) throw std::invalid_argument("TimeServiceAdsClock needs the time service");
    }

    int64_t UtcNowSeconds() const override {
        return static_cast<int64_t>(std::floor(_timeService->GetUtcNowTimeInSeconds()));
    }

private:
    std::shared_ptr<GameTime::Services::TimeService> _timeService;
};

}  // namespace Infrastructure::Ads
