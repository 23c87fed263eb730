/*
 * Declares the run system that prices drilling through the fuel provider and passes the burnt
 * amount on to the quests. Its collaborators arrive through the constructor and stay fixed
 * afterwards.
 */
#pragma once

#include <memory>

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
// Forward declarations are enough here, because the header holds these types only by reference or
// shared pointer.
class MainAspect;
}

namespace Game::Fuel::Providers {
class FuelConsumeProvider;
}

namespace Meta::Quests::Services {
class QuestsWrapper;
}

namespace Game::Fuel::Ecs::Systems {

/// Charges every drilling ship once per block taking damage this frame,
/// whatever dealt it.
class ConsumeFuelWhenBlockDrillingSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, std::shared_ptr<Providers::FuelConsumeProvider>,
                               std::shared_ptr<Meta::Quests::Services::QuestsWrapper>>;
    // The parameters follow the order of the types in Inject; keep the two lists in step. The
    // aspect is held by reference and must outlive the system.
    ConsumeFuelWhenBlockDrillingSystem(::Ecs::MainAspect& aspect,
                                       std::shared_ptr<Providers::FuelConsumeProvider> provider,
                                       std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests)
        : _aspect(aspect), _provider(std::move(provider)), _quests(std::move(quests)) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Providers::FuelConsumeProvider> _provider;
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> _quests;
};

}  // namespace Game::Fuel::Ecs::Systems
