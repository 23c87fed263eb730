/*
 * Declares the component types, pools and iterators shared by the ECS tests. TestAspect gathers
 * them: each field is handed the aspect itself, and the fields become usable once a World takes
 * the aspect. The iterators cover plain inclusion, inclusion with exclusion, and the widest cases
 * over six tags.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "platform/ecs/Aspect.h"
#include "platform/ecs/Iterator.h"
#include "platform/ecs/PoolRef.h"
#include "platform/ecs/World.h"

namespace ecs_test {

struct Position {
    float X = 0;
    float Y = 0;
};
struct Velocity {
    float X = 0;
    float Y = 0;
};
struct Health {
    float Current = 0;
    float Max = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Health, Current, Max)
struct Name {
    std::string Value;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Name, Value)
struct PlayerTag {};

// Six plain tags for include/exclude tables.
struct A {};
struct B {};
struct C {};
struct D {};
struct E {};
struct F {};

// TestAspect has no pool for this type, so a test can show an iterator being rejected or supply
// the pool from another aspect.
struct Unpooled {};

class TestAspect : public ecs::Aspect {
public:
    ecs::PoolRef<Position> Positions{*this};
    ecs::PoolRef<Velocity> Velocities{*this};
    ecs::PoolRef<Health> Healths{*this};
    ecs::PoolRef<Name> Names{*this};
    ecs::PoolRef<PlayerTag> Players{*this};
    ecs::PoolRef<A> As{*this};
    ecs::PoolRef<B> Bs{*this};
    ecs::PoolRef<C> Cs{*this};
    ecs::PoolRef<D> Ds{*this};
    ecs::PoolRef<E> Es{*this};
    ecs::PoolRef<F> Fs{*this};

    ecs::It<ecs::Inc<Position, Velocity>> MovingIt{*this};
    ecs::It<ecs::Inc<A>> AIt{*this};
    ecs::It<ecs::Inc<A, B>> ABIt{*this};
    // An entity holding both A and B belongs to ABIt but to neither this iterator nor BNotAIt.
    ecs::It<ecs::Inc<A>, ecs::Exc<B>> ANotBIt{*this};
    ecs::It<ecs::Inc<B>, ecs::Exc<A>> BNotAIt{*this};
    ecs::It<ecs::Inc<A, B>, ecs::Exc<C, D>> ABNotCDIt{*this};
    ecs::It<ecs::Inc<A, B, C, D, E, F>> AllSixIt{*this};
    ecs::It<ecs::Inc<F>, ecs::Exc<A, B, C, D, E>> OnlyFIt{*this};
};

}  // namespace ecs_test
