#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/ecs/PackedEntity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

namespace Ecs {
class MainAspectProvider;
}

namespace Game::Fuel::Providers {
class FuelConsumeProvider;
}

namespace Game::Fuel::View {

/// The HUD's fuel bar. It enters the run world as an entity of its own, so the bar
/// system can find it, as soon as that world exists.
class FuelBarView final : public engine::Component {
public:
    /// Template data: its fill amount shows the tank.
    engine::Handle<engine::ui::Image> fillImage;

    /// Stores both and creates the bar's entity now or when the world is created.
    void Construct(std::shared_ptr<Providers::FuelConsumeProvider> provider,
                   std::shared_ptr<::Ecs::MainAspectProvider> ecsWorldProvider);
    /// Fill = current / max; an empty tank size shows an empty bar.
    void UpdateValue(float current, float max);

    ecs::PackedEntity Entity() const { return _entity; }

private:
    void CreateEntity();

    std::shared_ptr<Providers::FuelConsumeProvider> _provider;
    std::shared_ptr<::Ecs::MainAspectProvider> _ecsWorldProvider;
    ecs::PackedEntity _entity;
    core::Subscription _worldCreated;
};

}  // namespace Game::Fuel::View
