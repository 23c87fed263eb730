#pragma once

#include "tests/src/Utils/FrameLoop.h"

namespace Tests {

using FrameLoop = TestSupport::FrameLoop;

}  // namespace Tests
