#pragma once

#include "platform/math/Vector3.h"

namespace engine {

/// An axis-aligned box by its centre and half sizes.
struct Bounds {
    Vector3 center;
    Vector3 extents;
};

}  // namespace engine
