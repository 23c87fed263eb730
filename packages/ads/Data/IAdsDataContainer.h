#pragma once

#include <cstdint>

namespace Ads::Data {

/// The earliest moment the next interstitial may be shown, in whole UTC seconds.
class IAdsDataContainer {
public:
    virtual ~IAdsDataContainer() = default;
    virtual int64_t NextShowInterTime() const = 0;
    virtual void SetNextInterTime(int64_t nextTime) = 0;
};

}  // namespace Ads::Data
