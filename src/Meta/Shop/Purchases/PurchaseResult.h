/*
 * Gives a purchase its three possible outcomes, with fixed values.
 */
#pragma once

#include <cstdint>

namespace Meta::Shop::Purchases {

enum class PurchaseResult : int32_t { Purchased = 0, Cancelled = 1, Failed = 2 };

}  // namespace Meta::Shop::Purchases
