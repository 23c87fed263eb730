#pragma once

#include <string>

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
class ConfigsContainerForEcs;
}  // namespace Ecs
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Game::Resources::Ecs::Systems {

/// Moves the frame's intakes into the run's buffer: the resource multiplier applies,
/// the cargo room limits what fits (the rest of a yield is lost) and coins are paid per
/// unit taken into cargo. The core's resource skips all of that and comes only from a
/// planet not completed before this run. Once the cargo is full, intakes that need room
/// stay for the next pass; the others still arrive.
class TryAddResourceToBufferSystems final : public ecs::IInitSystem, public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, const ::Ecs::ConfigsContainerForEcs&,
                               Infrastructure::UserProfile::ExtendedUserProfile&, Providers::PlayerResourcesProvider&,
                               Meta::Data::Providers::PlayerCurrencyProvider&>;
    TryAddResourceToBufferSystems(::Ecs::MainAspect& aspect, const ::Ecs::ConfigsContainerForEcs& configs,
                                  Infrastructure::UserProfile::ExtendedUserProfile& profile,
                                  Providers::PlayerResourcesProvider& resources,
                                  Meta::Data::Providers::PlayerCurrencyProvider& wallet)
        : _aspect(aspect), _configs(configs), _profile(profile), _resources(resources), _wallet(wallet) {}

    void Init() override;
    void Run() override;

    void AddCoinsForResourceToBuffer(double amount, double rate);

private:
    ::Ecs::MainAspect& _aspect;
    const ::Ecs::ConfigsContainerForEcs& _configs;
    Infrastructure::UserProfile::ExtendedUserProfile& _profile;
    Providers::PlayerResourcesProvider& _resources;
    Meta::Data::Providers::PlayerCurrencyProvider& _wallet;
    std::string _coreId;
    bool _isPlanetCompleted = false;
};

}  // namespace Game::Resources::Ecs::Systems
