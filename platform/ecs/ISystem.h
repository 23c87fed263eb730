#pragma once

namespace ecs {

/// Base of every system. A system also implements any of IInitSystem, IRunSystem
/// and IDestroySystem.
class ISystem {
public:
    virtual ~ISystem() = default;
};

}  // namespace ecs
