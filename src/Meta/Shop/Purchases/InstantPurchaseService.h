#pragma once

#include "Meta/Shop/Purchases/IPurchaseService.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace Meta::Shop::Purchases {

/// The stand-in store: every purchase succeeds at once, within the call.
class InstantPurchaseService final : public IPurchaseService {
public:
    using Interfaces = di::Interfaces<IPurchaseService>;
    using Inject = di::Args<>;

    void Purchase(const std::string& productId, Callback onResult) override {
        if (onResult) onResult(PurchaseResult::Purchased);
    }
};

}  // namespace Meta::Shop::Purchases
