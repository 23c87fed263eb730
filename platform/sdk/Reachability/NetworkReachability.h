#pragma once

namespace sdk {

/// How the device reaches the internet, as the platform reports it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

}  // namespace sdk
