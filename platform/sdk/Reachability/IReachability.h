#pragma once

#include "platform/sdk/Reachability/NetworkReachability.h"

namespace sdk {

/// The device's internet reachability.
class IReachability {
public:
    virtual ~IReachability() = default;
    virtual NetworkReachability InternetReachability() const = 0;
};

}  // namespace sdk
