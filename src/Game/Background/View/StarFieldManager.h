#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace engine {
class Camera;
class Prefab;
class Transform;
}  // namespace engine

namespace Game::Background::View {

/// Spreads stars over a field once, then moves the field by a share of the main
/// camera's motion, so the stars seem far behind the planet.
class StarFieldManager final : public engine::Component {
public:
    engine::Handle<engine::Transform> root;
    std::shared_ptr<engine::Prefab> starPrefab;
    std::int32_t numberOfStars = 100;
    float fieldWidth = 20.f;
    float fieldHeight = 20.f;
    float parallaxEffect = 0.5f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void CreateStars();

    engine::Handle<engine::Camera> _mainCamera;
    engine::Vector3 _lastCameraPosition;
};

}  // namespace Game::Background::View
