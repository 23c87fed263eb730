#pragma once

#include <cstdint>

namespace Meta::Shop::Data {

/// What a currency pack card offers. 2 is a catalogue pack that can be obtained.
enum class CurrencyPackState : int32_t { Unknown = 0, GetWithRV = 1, GetForPurchase = 2, RVCooldown = 3 };

}  // namespace Meta::Shop::Data
