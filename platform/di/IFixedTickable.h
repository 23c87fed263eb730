#pragma once

namespace di {

/// Lifecycle callback. Reaches only objects bound under this interface
/// (BindInterfacesTo, BindInterfacesAndSelfTo, or Bind<IFixedTickable>().To<T>()).
class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    /// Called on every fixed step by Container::FixedTick.
    virtual void FixedTick() = 0;
};

}  // namespace di
