#pragma once

#include "platform/math/Vector3.h"

namespace Extensions {

class MathExtensions {
public:
    /// (n, n, n), for uniform scales.
    static constexpr engine::Vector3 CastToVector3(int n) {
        const auto f = static_cast<float>(n);
        return {f, f, f};
    }
    static constexpr engine::Vector3 CastToVector3(float n) { return {n, n, n}; }
};

}  // namespace Extensions
