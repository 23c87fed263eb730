/*
 * Declares the system that turns block destroy requests into buffered trophy experience. It keeps
 * no state of its own between runs and works only through the references it is given.
 */
#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
// A forward declaration is enough for a reference member; the .cpp includes the full type.
class MainAspect;
}
namespace Game::Blocks::Providers {
class BlocksConfigsProvider;
}
namespace Meta::Trophies::Services {
class TrophyService;
}

namespace Game::Resources::Ecs::Systems {

/// Each block about to be destroyed parks its trophy experience in the saved buffer.
class AddExperienceForBlockDestructionSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, const Blocks::Providers::BlocksConfigsProvider&,
                               Meta::Trophies::Services::TrophyService&>;
    // Only references are stored, so all three objects must outlive the system.
    AddExperienceForBlockDestructionSystem(::Ecs::MainAspect& aspect,
                                           const Blocks::Providers::BlocksConfigsProvider& blocks,
                                           Meta::Trophies::Services::TrophyService& trophies)
        : _aspect(aspect), _blocks(blocks), _trophies(trophies) {}

    // A block still carrying its request on a second call is paid again.
    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    const Blocks::Providers::BlocksConfigsProvider& _blocks;
    Meta::Trophies::Services::TrophyService& _trophies;
};

}  // namespace Game::Resources::Ecs::Systems
