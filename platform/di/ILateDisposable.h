#pragma once

namespace di {

/// Lifecycle callback. Reaches only objects bound under this interface
/// (BindInterfacesTo, BindInterfacesAndSelfTo, or Bind<ILateDisposable>().To<T>()).
class ILateDisposable {
public:
    virtual ~ILateDisposable() = default;
    /// Called after every IDisposable of the container has been disposed.
    virtual void LateDispose() = 0;
};

}  // namespace di
