#pragma once

#include "Meta/Asteroids/View/IAsteroidMapView.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <vector>

namespace Meta::Asteroids::Services {
class AsteroidService;
}
namespace Meta::ResourceAddingNotifications::Services {
class ResourceAddingNotificationService;
}

namespace Meta::Asteroids::View {

class AsteroidGlobalMapController;

/// The asteroid's side of the global map: its spawn points, the one asteroid object and
/// the break-up effect. Owns the map controller once constructed; the controller runs
/// while this behaviour is enabled and goes with it.
class AsteroidGlobalMapView final : public engine::Component, public IAsteroidMapView {
public:
    std::vector<engine::Handle<engine::Transform>> spawnPoints;
    engine::Handle<engine::GameObject> asteroid;
    engine::Handle<engine::ParticleSystem> vfx;
    float positionRandom = 2.f;

    AsteroidGlobalMapView();
    ~AsteroidGlobalMapView() override;

    /// Subscribes to the service; a second call does nothing.
    void Construct(
        std::shared_ptr<Services::AsteroidService> service,
        std::shared_ptr<ResourceAddingNotifications::Services::ResourceAddingNotificationService> notifications);
    bool IsConstructed() const { return _controller != nullptr; }
    AsteroidGlobalMapController* Controller() const { return _controller.get(); }

    size_t SpawnPointsCount() const override { return spawnPoints.size(); }
    void ShowAsteroidAt(size_t index) override;
    engine::Vector2 AsteroidPosition() const override;
    void BreakUpAsteroid() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<AsteroidGlobalMapController> _controller;
};

}  // namespace Meta::Asteroids::View
