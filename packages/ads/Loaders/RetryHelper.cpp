/*
 * Turns the count of failed loads into a capped, doubling wait.
 */
#include "packages/ads/Loaders/RetryHelper.h"

#include <algorithm>

namespace Ads::Loaders {

int64_t RetryHelper::GetRetryDelayInMillis() const {
    // The clamp bounds the shift: attempt 3 gives 8000 ms, attempt 9 gives 64000.
    const int32_t exponent = std::clamp(_retryAttempt, 0, MaxExponent);
    return int64_t{1000} << exponent;
}

}  // namespace Ads::Loaders
