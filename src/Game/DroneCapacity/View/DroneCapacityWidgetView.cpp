/*
 * Registers the widget with the ECS world and draws the numbers that
 * UpdateDroneCapacityWidgetSystem passes in. The entity made here carries a handle back to the
 * view, which is how that system reaches it.
 */
#include "Game/DroneCapacity/View/DroneCapacityWidgetView.h"

#include <utility>

#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/DroneCapacity/Ecs/Components/DroneCapacityWidgetReference.h"
#include "Utils/AbbreviationUtility.h"
#include "Utils/InvariantNumber.h"
#include "platform/ecs/World.h"

namespace Game::DroneCapacity::View {

void DroneCapacityWidgetView::Construct(std::shared_ptr<::Ecs::MainAspectProvider> ecsWorldProvider) {
    _ecsWorldProvider = std::move(ecsWorldProvider);
    if (!_ecsWorldProvider) return;
    engine::Handle<DroneCapacityWidgetView> self(this);
    _worldCreated = _ecsWorldProvider->WhenWorldCreated([this, self](ecs::World& world, ::Ecs::MainAspect* aspect) {
        // The callback may run after the view is gone, so the handle is checked before any member
        // is touched.
        if (!self || !aspect) return;
        const ecs::Entity entity = aspect->DroneCapacityWidget.NewEntity();
        aspect->DroneCapacityWidget.Get(entity).Reference = self;
        _entity = world.PackEntity(entity);
    });
}

// The room left comes in and the used part is shown: 30 left of 100 reads 70 / 100 and fills 0.7.
void DroneCapacityWidgetView::UpdateValue(double current, double max) {
    const double left = Utils::InvariantNumber::RoundHalfEven(current);
    const double size = Utils::InvariantNumber::RoundHalfEven(max);
    // Subtracts the rounded values, so the text stays in whole numbers: 2.6 left of 10.4 gives 10
    // − 3 = 7.
    const double used = size - left;
    if (countText)
        countText->SetText(Utils::AbbreviationUtility::AbbreviateNumber(used) + " / " +
                           Utils::AbbreviationUtility::AbbreviateNumber(size));
    // An empty cargo of size 0 shows nothing filled rather than 0/0.
    if (fillImage) fillImage->SetFillAmount(size != 0 ? static_cast<float>(used / size) : 0.f);
}

}  // namespace Game::DroneCapacity::View
