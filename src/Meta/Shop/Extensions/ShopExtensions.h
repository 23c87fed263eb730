#pragma once

#include <cstdint>

namespace Meta::Shop::Extensions {

class ShopExtensions {
public:
    /// A wallet amount as an int, truncated toward zero. Positive infinity gives
    /// -2147483648; NaN gives 0; anything else past the 32-bit range gives its nearer end.
    static int32_t ToInt(double value);
};

}  // namespace Meta::Shop::Extensions
