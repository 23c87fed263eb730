#pragma once

namespace di {

/// Lifecycle callback. Reaches only objects bound under this interface
/// (BindInterfacesTo, BindInterfacesAndSelfTo, or Bind<ITickable>().To<T>()).
class ITickable {
public:
    virtual ~ITickable() = default;
    /// Called every frame by Container::Tick, in binding order.
    virtual void Tick() = 0;
};

}  // namespace di
