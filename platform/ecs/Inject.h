#pragma once

namespace ecs {

/// What a system's constructor takes, named once so that a SystemGroup can build it:
///
///     class DamageSystem final : public ecs::IRunSystem {
///     public:
///         using Inject = ecs::Inject<RunAspect&, VfxFactory&, std::shared_ptr<Clock>>;
///         DamageSystem(RunAspect& aspect, VfxFactory& vfx, std::shared_ptr<Clock> clock);
///     };
///
/// Each argument is `ecs::World&`, `ecs::SystemGroup&`, a reference to an aspect of
/// the world, or a reference or shared pointer to a service handed to the group.
template <class... Args>
struct Inject {};

}  // namespace ecs
