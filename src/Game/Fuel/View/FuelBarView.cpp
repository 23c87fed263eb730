/*
 * Links the fuel bar on screen to the ECS world. Construct registers the view as an entity, at
 * once or when the world appears, and from then on the bar system finds it there and calls
 * UpdateValue.
 */
#include "Game/Fuel/View/FuelBarView.h"

#include <algorithm>
#include <cmath>

#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Fuel/Ecs/Components/FuelBarReference.h"
#include "platform/ecs/World.h"

namespace Game::Fuel::View {

void FuelBarView::Construct(std::shared_ptr<Providers::FuelConsumeProvider> provider,
                            std::shared_ptr<::Ecs::MainAspectProvider> ecsWorldProvider) {
    _provider = std::move(provider);
    _ecsWorldProvider = std::move(ecsWorldProvider);
    // Without a world provider the bar gets no entity, so the bar system never reaches it.
    if (!_ecsWorldProvider) return;
    if (_ecsWorldProvider->IsWorldCreated()) {
        CreateEntity();
        return;
    }
    // The world does not exist yet, so the entity has to wait for the creation event.
    _worldCreated = _ecsWorldProvider->WorldCreated().Subscribe([this](ecs::World&, ::Ecs::MainAspect*) {
        _worldCreated.Reset();
        CreateEntity();
    });
}

void FuelBarView::CreateEntity() {
    auto* aspect = _ecsWorldProvider->GetMainAspect();
    const auto& world = _ecsWorldProvider->EcsWorld();
    if (!aspect || !world) return;
    ecs::Entity entity = ecs::NullEntity;
    // The component refers back to this view, which is how the bar system gets from the entity to
    // UpdateValue.
    aspect->FuelBar.NewEntity(entity).Reference = this;
    _entity = world->PackEntity(entity);
}

void FuelBarView::UpdateValue(float current, float max) {
    // A tank of size 0 (or a broken value) must not put NaN or infinity into the image.
    float fill = max > 0 ? current / max : 0.f;
    // This must come before the clamp, which would let NaN through and turn positive infinity into
    // a full bar. Normal values such as 30 of 120 give 0.25, and 150 of 100 is cut to 1.
    if (!std::isfinite(fill)) fill = 0.f;
    if (auto* image = fillImage.Get()) image->SetFillAmount(std::clamp(fill, 0.f, 1.f));
}

}  // namespace Game::Fuel::View
