/*
 * Defers a callback by one frame with a small coroutine that is started and left to finish by
 * itself.
 */
#include "packages/ads/Common/NextFrameCallback.h"

#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <utility>

namespace Ads::Common {

namespace {

// Parameters are taken by value so that the coroutine owns them across the wait; a reference could
// dangle by the next frame.
tasks::Task<void> Answer(std::function<void(bool)> callback, bool value) {
    co_await tasks::NextFrame();
    callback(value);
}

}  // namespace

void CallNextFrame(std::function<void(bool)> callback, bool value) {
    if (callback) Answer(std::move(callback), value).Forget();
}

}  // namespace Ads::Common
