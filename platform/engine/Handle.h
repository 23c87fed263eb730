#pragma once

#include "platform/engine/Object.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

/// Weak reference to a scene object or component: null once its target has been freed.
/// Dereferencing a dead handle throws instead of touching freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}           // NOLINT: reads like a pointer
    Handle(T* target) : _ptr(target) {  // NOLINT
        if (target) _life = static_cast<const Object*>(target)->LifeToken();
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}  // NOLINT

    /// The target, or null when there is none or it has been destroyed.
    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    /// True when the handle once pointed at an object that is now freed.
    bool IsDestroyed() const { return _life && !_life->alive; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* Checked() const {
        T* p = Get();
        if (!p)
            throw std::logic_error(IsDestroyed() ? "handle used after its object was destroyed" : "null handle used");
        return p;
    }
    T* _ptr = nullptr;
    std::shared_ptr<detail::Life> _life;
};

}  // namespace engine
