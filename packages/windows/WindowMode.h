#pragma once

#include <cstdint>

namespace Windows {

/// A stacked window joins the stack of full windows (only the top one shows); a popup
/// lies over whatever is open.
enum class WindowMode : std::int32_t { Stacked = 0, Popup = 1 };

}  // namespace Windows
