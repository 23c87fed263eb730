#pragma once

namespace di {

/// Lifecycle callback. Reaches only objects bound under this interface
/// (BindInterfacesTo, BindInterfacesAndSelfTo, or Bind<IDisposable>().To<T>()).
class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Called when the container is disposed, in reverse creation order.
    virtual void Dispose() = 0;
};

}  // namespace di
