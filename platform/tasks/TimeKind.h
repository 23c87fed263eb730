#pragma once

namespace tasks {

/// Scaled time stops while the time scale is 0; unscaled time always runs.
enum class TimeKind { Scaled, Unscaled };

}  // namespace tasks
