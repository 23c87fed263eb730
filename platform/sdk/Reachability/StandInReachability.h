#pragma once

#include "platform/sdk/Reachability/IReachability.h"

namespace sdk {

/// A desktop has no carrier to ask: it reports the local network unless told otherwise
/// (tests, the mediation panel), which keeps headless runs independent of the machine.
class StandInReachability final : public IReachability {
public:
    NetworkReachability InternetReachability() const override { return _reachability; }
    void SetInternetReachability(NetworkReachability reachability) { _reachability = reachability; }

private:
    NetworkReachability _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace sdk
