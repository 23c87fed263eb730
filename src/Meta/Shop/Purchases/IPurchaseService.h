#pragma once

#include "Meta/Shop/Purchases/PurchaseResult.h"

#include <functional>
#include <string>

namespace Meta::Shop::Purchases {

/// The one way the player obtains a catalogue pack: a store behind it charges for the
/// product (its key is the pack's bundle id) and answers once. Callers grant the pack
/// only when the answer is Purchased.
class IPurchaseService {
public:
    using Callback = std::function<void(PurchaseResult)>;
    virtual ~IPurchaseService() = default;

    /// `onResult` runs exactly once, possibly within the call.
    virtual void Purchase(const std::string& productId, Callback onResult) = 0;
};

}  // namespace Meta::Shop::Purchases
