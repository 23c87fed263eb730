#pragma once

#include <vector>

namespace ecs {

class AspectField;
class World;

/// Base of a world's view of its components: a derived aspect declares pool fields
/// (PoolRef<T>) and iterator fields (It<Inc<...>, Exc<...>>) initialised with
/// `*this`; attaching the aspect to a world fills them all.
///
///     class RunAspect : public ecs::Aspect {
///     public:
///         ecs::PoolRef<Health> HealthPool{*this};
///         ecs::It<ecs::Inc<Health>, ecs::Exc<Dead>> AliveIt{*this};
///     };
class Aspect {
public:
    Aspect(const Aspect&) = delete;
    Aspect& operator=(const Aspect&) = delete;
    virtual ~Aspect();

    /// The world this aspect is attached to, or null.
    World* GetWorld() const { return _world; }

    /// Called by field constructors; fields must be members of this aspect.
    void Register(AspectField& field);

protected:
    Aspect() = default;

private:
    friend class World;

    void Attach(World& world);
    void Detach();

    std::vector<AspectField*> _fields;
    World* _world = nullptr;
};

}  // namespace ecs
