#pragma once

namespace Ecs {

/// Marks a scene service that the run's systems may ask for. Every binding of this
/// interface is handed to the three system groups under its own class.
class IEcsInjectable {
public:
    virtual ~IEcsInjectable() = default;
};

}  // namespace Ecs
