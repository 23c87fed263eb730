#pragma once

#include "platform/engine/Handle.h"

namespace Utils {

/// Tells an absent reference from a destroyed object: only the first is null here.
/// Code that must also treat destroyed objects as gone asks the handle instead.
class NullCheck {
public:
    static bool IsNull(const engine::Object* object) { return object == nullptr; }
    /// True only for a handle that never pointed at anything (or was reset).
    template <class T>
    static bool IsNull(const engine::Handle<T>& handle) {
        return !handle && !handle.IsDestroyed();
    }
};

}  // namespace Utils
