/*
 * Carries out the controller's requests on the engine objects of the map. Construct creates the
 * controller with a non-owning pointer back to this component, and the enable, disable and destroy
 * callbacks pass the component's state on to it. One asteroid object is reused throughout: it is
 * moved and activated for a spawn and deactivated at break-up.
 */
#include "Meta/Asteroids/View/AsteroidGlobalMapView.h"

#include "Meta/Asteroids/View/AsteroidGlobalMapController.h"

#include <utility>

namespace Meta::Asteroids::View {

// Defined here, where the controller's full type is known, as the unique pointer needs it for
// deletion.
AsteroidGlobalMapView::AsteroidGlobalMapView() = default;
AsteroidGlobalMapView::~AsteroidGlobalMapView() = default;

void AsteroidGlobalMapView::Construct(
    std::shared_ptr<Services::AsteroidService> service,
    std::shared_ptr<ResourceAddingNotifications::Services::ResourceAddingNotificationService> notifications) {
    if (_controller) return;
    // The controller never outlives this behaviour (dropped at its destruction), so it may
    // hold it without owning it.
    std::shared_ptr<IAsteroidMapView> self(std::shared_ptr<IAsteroidMapView>(), this);
    _controller = std::make_unique<AsteroidGlobalMapController>(std::move(service), std::move(notifications),
                                                                std::move(self), positionRandom);
    // If the component is already disabled, no OnDisable is coming, so the controller is brought
    // in line by hand.
    if (!IsActiveAndEnabled()) _controller->Disable();
}

void AsteroidGlobalMapView::ShowAsteroidAt(size_t index) {
    auto* object = asteroid.Get();
    if (!object || index >= spawnPoints.size()) return;
    // If the point itself is gone, the asteroid still appears, at the position it had before.
    if (auto* point = spawnPoints[index].Get()) object->GetTransform()->SetPosition(point->Position());
    object->SetActive(true);
}

engine::Vector2 AsteroidGlobalMapView::AsteroidPosition() const {
    const auto* object = asteroid.Get();
    if (!object) return {};
    const auto at = object->GetTransform()->Position();
    return {at.x, at.y};
}

void AsteroidGlobalMapView::BreakUpAsteroid() {
    auto* object = asteroid.Get();
    if (auto* effect = vfx.Get()) {
        // The effect is moved to the asteroid before it plays, so the burst starts where the
        // asteroid was.
        if (object) effect->GetTransform()->SetPosition(object->GetTransform()->Position());
        effect->Play();
    }
    if (object) object->SetActive(false);
}

void AsteroidGlobalMapView::OnEnable() {
    // The callback can arrive before Construct, when there is no controller yet.
    if (_controller) _controller->Enable();
}

void AsteroidGlobalMapView::OnDisable() {
    if (_controller) _controller->Disable();
}

// Dropping the controller cancels a waiting break-up, so it cannot call back into a destroyed
// view.
void AsteroidGlobalMapView::OnDestroy() { _controller.reset(); }

}  // namespace Meta::Asteroids::View
