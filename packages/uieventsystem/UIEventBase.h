#pragma once

namespace com::ostrelgames::uieventsystem::Runtime {

/// Base of every UI event: one class per event, so listeners choose by type.
class UIEventBase {
public:
    virtual ~UIEventBase() = default;

    /// False when the event is made; once true, the event stops bubbling up.
    bool IsHandled() const { return _isHandled; }

protected:
    void SetHandled() { _isHandled = true; }

private:
    bool _isHandled = false;
};

}  // namespace com::ostrelgames::uieventsystem::Runtime
