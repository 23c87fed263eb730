#include "platform/tasks/TaskRef.h"

namespace tasks {

bool TaskRef::WaitsFor(const TaskRef& inner) const {
    const auto self = _state.lock();
    if (!self) return false;
    // Tasks that await each other would loop for ever; such a chain is never this long.
    constexpr int kLongestChain = 4096;
    auto at = inner._state.lock();
    for (int i = 0; at && i < kLongestChain; ++i) {
        auto next = at->awaiter.lock();
        if (next == self) return true;
        at = std::move(next);
    }
    return false;
}

}  // namespace tasks
