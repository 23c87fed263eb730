#pragma once

namespace di {

/// Lifecycle callback. Reaches only objects bound under this interface
/// (BindInterfacesTo, BindInterfacesAndSelfTo, or Bind<ILateTickable>().To<T>()).
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    /// Called every frame by Container::LateTick, after all ticks.
    virtual void LateTick() = 0;
};

}  // namespace di
