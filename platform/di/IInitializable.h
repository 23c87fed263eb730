#pragma once

namespace di {

/// Lifecycle callback. Reaches only objects bound under this interface
/// (BindInterfacesTo, BindInterfacesAndSelfTo, or Bind<IInitializable>().To<T>()).
class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Called once, in binding order, after the container has started.
    virtual void Initialize() = 0;
};

}  // namespace di
