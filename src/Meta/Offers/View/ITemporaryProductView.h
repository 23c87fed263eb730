#pragma once

#include <cstdint>

namespace Meta::Offers::View {

/// A view that shows an offer's countdown.
class ITemporaryProductView {
public:
    virtual ~ITemporaryProductView() = default;
    virtual void UpdateTimeView(int32_t timeLeftInSeconds) = 0;
};

}  // namespace Meta::Offers::View
