/*
 * Translates the asteroid service's events into calls on the map view. A spawn picks a random
 * spawn point at once, while a claim starts a delayed coroutine that breaks the asteroid up and
 * scatters one notification per resource around it. Both draw on the same random source, and the
 * cancellation source shared with Enable and Disable decides whether a waiting break-up may
 * finish.
 */
#include "Meta/Asteroids/View/AsteroidGlobalMapController.h"

#include "Meta/Asteroids/View/IAsteroidMapView.h"
#include "Meta/ResourceAddingNotifications/Services/ResourceAddingNotificationService.h"
#include "platform/core/SeedSource.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace Meta::Asteroids::View {

AsteroidGlobalMapController::AsteroidGlobalMapController(
    std::shared_ptr<Services::AsteroidService> service,
    std::shared_ptr<ResourceAddingNotifications::Services::ResourceAddingNotificationService> notifications,
    std::shared_ptr<IAsteroidMapView> view, float positionRandom)
    : _service(std::move(service)), _notifications(std::move(notifications)), _view(std::move(view)),
      _positionRandom(positionRandom) {
    // The notifications may be null: BreakUp then plays the effect and shows no amounts.
    if (!_service || !_view) throw std::invalid_argument("AsteroidGlobalMapController needs the service and the map");
    // The engine sits behind a shared pointer so that copies of the function continue one sequence
    // instead of repeating it.
    _random = [engine = std::make_shared<std::mt19937>(core::SeedSource::Next("asteroid map"))] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
    };
    _spawn = _service->OnSpawnAsteroid().Subscribe([this] { OnSpawnAsteroid(); });
    _claim = _service->OnClaimAsteroid().Subscribe([this] { OnClaimAsteroid(); });
    // An asteroid that spawned before the subscription raises no further event, so it has to be
    // placed here.
    if (_service->IsAsteroidActive()) OnSpawnAsteroid();
}

AsteroidGlobalMapController::~AsteroidGlobalMapController() { _cancellation.Cancel(); }

void AsteroidGlobalMapController::Enable() {
    // A cancelled source stays cancelled, so it is replaced, otherwise later break-ups would get a
    // dead token. A live one is kept along with its running break-up.
    if (_cancellation.IsCancellationRequested()) _cancellation = tasks::CancellationSource();
}

void AsteroidGlobalMapController::Disable() { _cancellation.Cancel(); }

void AsteroidGlobalMapController::OnSpawnAsteroid() {
    const size_t count = _view->SpawnPointsCount();
    if (count == 0) return;
    // Any point, the last one included.
    const auto index = static_cast<size_t>(std::clamp(_random(), 0.0, 1.0) * static_cast<double>(count));
    // With 5 points a roll of 0.5 gives index 2, and a roll of exactly 1 gives 5, which is lowered
    // to 4.
    _view->ShowAsteroidAt(std::min(index, count - 1));
}

// The load is passed by value, so the coroutine keeps the claimed amounts even if the service
// changes its own during the delay.
void AsteroidGlobalMapController::OnClaimAsteroid() { BreakUp(_service->Resources(), _cancellation.Token()).Forget(); }

double AsteroidGlobalMapController::Offset() {
    // Maps the roll to plus or minus _positionRandom: with 2, a roll of 0.75 gives 1 and a roll of
    // 0 gives -2.
    return (std::clamp(_random(), 0.0, 1.0) * 2.0 - 1.0) * static_cast<double>(_positionRandom);
}

tasks::Task<void> AsteroidGlobalMapController::BreakUp(Services::AsteroidService::Load load,
                                                       tasks::CancellationToken token) {
    try {
        co_await tasks::Delay(BreakUpDelaySeconds, tasks::TimeKind::Scaled, token);
    } catch (const tasks::OperationCanceled&) {
        // Leaves without touching any member, because the destructor cancels too and the
        // controller may be gone.
        co_return;
    }
    _view->BreakUpAsteroid();
    if (!_notifications) co_return;
    const auto at = _view->AsteroidPosition();
    for (const auto& entry : load) {
        const auto x = static_cast<float>(at.x + Offset());
        const auto y = static_cast<float>(at.y + Offset());
        _notifications->ShowNotificationForceForAsteroid(entry.itemId, entry.value, engine::Vector2{x, y});
    }
}

}  // namespace Meta::Asteroids::View
