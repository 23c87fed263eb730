#pragma once

#include "platform/di/Args.h"
#include "platform/sdk/Reachability/IReachability.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Ads::Analytics {

/// What the ad events say about the device.
class AnalyticsHelper {
public:
    using Inject = di::Args<std::shared_ptr<sdk::IReachability>>;
    explicit AnalyticsHelper(std::shared_ptr<sdk::IReachability> reachability)
        : _reachability(std::move(reachability)) {
        if (!_reachability) throw std::invalid_argument("AnalyticsHelper needs the reachability");
    }

    /// "1" when the device reaches the internet in any way, "0" when not.
    std::string Connection() const {
        return _reachability->InternetReachability() == sdk::NetworkReachability::NotReachable ? "0" : "1";
    }

private:
    std::shared_ptr<sdk::IReachability> _reachability;
};

}  // namespace Ads::Analytics
