#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/ecs/PackedEntity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ecs {
class MainAspectProvider;
}  // namespace Ecs

namespace Game::DroneCapacity::View {

/// The HUD's cargo widget: shows the cargo used ("used / size") and fills by it.
class DroneCapacityWidgetView final : public engine::Component {
public:
    engine::Handle<engine::ui::Image> fillImage;
    engine::Handle<engine::ui::Text> countText;

    /// Puts a widget reference entity into the run world as soon as the world exists.
    void Construct(std::shared_ptr<::Ecs::MainAspectProvider> ecsWorldProvider);
    /// `current` is the room left, `max` the size; both are shown rounded half to even.
    void UpdateValue(double current, double max);

    const ecs::PackedEntity& Entity() const { return _entity; }

private:
    std::shared_ptr<::Ecs::MainAspectProvider> _ecsWorldProvider;
    ecs::PackedEntity _entity;
    core::Subscription _worldCreated;
};

}  // namespace Game::DroneCapacity::View
