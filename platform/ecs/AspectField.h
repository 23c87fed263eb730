#pragma once

namespace ecs {

class World;

/// A pool or iterator member of an aspect. Fields register with their aspect when
/// constructed and are bound when the aspect is attached to a world: pools first,
/// then iterators, each in declaration order.
class AspectField {
public:
    virtual ~AspectField() = default;

protected:
    friend class Aspect;

    virtual void BindPools(World& world) {}
    virtual void BindIterators(World& world) {}
    virtual void Unbind() = 0;
};

}  // namespace ecs
