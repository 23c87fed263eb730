#pragma once

#include <cstdint>

namespace Analytics::Services {

/// The rate the player gave last, read by the "rate_us" payload.
class RateProvider {
public:
    int32_t Rate() const { return _rate; }
    void SetRate(int32_t rate) { _rate = rate; }

private:
    int32_t _rate = 0;
};

}  // namespace Analytics::Services
