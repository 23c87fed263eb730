#pragma once

namespace Windows::Common {

/// Data and rules of one window; a new one is made at every opening.
class BaseWindowModel {
public:
    virtual ~BaseWindowModel() = default;
    /// Called once when the window's presenter is disposed, before the window goes.
    virtual void Dispose() {}
};

}  // namespace Windows::Common
