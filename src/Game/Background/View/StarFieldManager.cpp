/*
 * Scatters star instances at random around the origin and shifts the whole field with the camera.
 * Start records the camera position and creates the stars once; LateUpdate then applies each
 * frame's camera movement, measured from the last recorded position.
 */
#include "Game/Background/View/StarFieldManager.h"

#include "Ecs/Utils/Randomizer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

namespace Game::Background::View {

namespace {

// Stays between min and max as long as GetChance yields a value from 0 to 1.
float Range(float min, float max) { return min + (max - min) * ::Ecs::Utils::Randomizer::GetChance(); }

}  // namespace

void StarFieldManager::Start() {
    if (engine::Camera* camera = engine::Camera::Main()) {
        _mainCamera = camera;
        _lastCameraPosition = camera->GetTransform()->Position();
    }
    CreateStars();
}

void StarFieldManager::CreateStars() {
    if (!starPrefab) return;
    for (std::int32_t i = 0; i < numberOfStars; ++i) {
        // The field is centred on zero: a width of 20 gives x from -10 to 10.
        const float x = Range(-fieldWidth / 2.f, fieldWidth / 2.f);
        const float y = Range(-fieldHeight / 2.f, fieldHeight / 2.f);
        engine::GameObject* star = engine::Object::Instantiate(*starPrefab);
        if (!star) return;
        star->GetTransform()->SetPosition({x, y, 0.f});
        star->GetTransform()->SetParent(root.Get(), true);
    }
}

void StarFieldManager::LateUpdate() {
    engine::Camera* camera = _mainCamera.Get();
    if (!camera) {
        // The run's camera is made after the scene: follow it from when it is there.
        camera = engine::Camera::Main();
        if (!camera) return;
        _mainCamera = camera;
        // Only the position is recorded in this frame, so the field does not jump by the camera's
        // whole distance from the origin.
        _lastCameraPosition = camera->GetTransform()->Position();
        return;
    }
    const engine::Vector3 at = camera->GetTransform()->Position();
    engine::Transform* own = GetTransform();
    const engine::Vector3 from = own->Position();
    // With an effect of 0.5, a camera step of 2 moves the field by 1; z stays unchanged.
    const engine::Vector3 to = from + engine::Vector3{(at.x - _lastCameraPosition.x) * parallaxEffect,
                                                      (at.y - _lastCameraPosition.y) * parallaxEffect, 0.f};
    // A still camera leaves the field in place: setting it anyway would re-place every star.
    if (!(to == from)) own->SetPosition(to);
    _lastCameraPosition = at;
}

}  // namespace Game::Background::View
