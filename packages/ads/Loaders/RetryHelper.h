#pragma once

#include <cstdint>

namespace Ads::Loaders {

/// Counts a format's failed loads in a row and spaces the retries: 2 s after the first
/// failure, doubling up to 64 s from the sixth on. Seconds, so that a device without a
/// connection does not ask the mediation dozens of times a second.
class RetryHelper {
public:
    static constexpr int32_t MaxExponent = 6;

    void UpRetryCounter() { ++_retryAttempt; }
    void ResetRetryCounter() { _retryAttempt = 0; }
    int32_t RetryAttempt() const { return _retryAttempt; }
    /// 1000 * 2^min(attempt, 6) milliseconds.
    int64_t GetRetryDelayInMillis() const;

private:
    int32_t _retryAttempt = 0;
};

}  // namespace Ads::Loaders
