#pragma once

#include <functional>

namespace Ads::Common {

/// Calls `callback(value)` on the next frame (nothing when it is empty): the ads never
/// answer inside the request, so a caller may change its state after asking.
void CallNextFrame(std::function<void(bool)> callback, bool value);

}  // namespace Ads::Common
