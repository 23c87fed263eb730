/*
 * Pushes the capacity to the widgets on each run, whether or not it changed. It finds them through
 * the entities that DroneCapacityWidgetView makes once the world exists.
 */
#include "Game/DroneCapacity/Ecs/Systems/UpdateDroneCapacityWidgetSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/DroneCapacity/Ecs/Components/DroneCapacityComponent.h"
#include "Game/DroneCapacity/Ecs/Components/DroneCapacityWidgetReference.h"
#include "Game/DroneCapacity/View/DroneCapacityWidgetView.h"

namespace Game::DroneCapacity::Ecs::Systems {

void UpdateDroneCapacityWidgetSystem::Run() {
    for (const ecs::Entity widgetEntity : _aspect.DroneCapacityWidgetIt) {
        View::DroneCapacityWidgetView* widget = _aspect.DroneCapacityWidget.Get(widgetEntity).Reference.Get();
        // The handle gives null when the entity has no view to show.
        if (!widget) continue;
        for (const ecs::Entity holder : _aspect.DroneCapacityIt) {
            const auto& capacity = _aspect.DroneCapacity.Get(holder);
            // With several holders, the last one's numbers stay on the widget.
            widget->UpdateValue(capacity.Current, capacity.Max);
        }
    }
}

}  // namespace Game::DroneCapacity::Ecs::Systems
