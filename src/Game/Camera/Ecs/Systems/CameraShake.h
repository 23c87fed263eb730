#pragma once

#include "Ecs/MainAspect.h"
#include "Game/Camera/Ecs/Components/GameCameraComponent.h"
#include "Game/Camera/View/GameCameraView.h"

#include <vector>

namespace Game::Camera::Ecs::Systems {

/// For each game camera, `punch` on its view once per request entity, which loses
/// the request. Without a camera the requests wait.
template <class Iterator, class Pool, class Punch>
void ConsumeShakeRequests(::Ecs::MainAspect& aspect, const Iterator& requests, const Pool& pool, Punch punch) {
    for (const ecs::Entity cameraEntity : aspect.GameCameraIt) {
        View::GameCameraView* view = aspect.GameCamera.Get(cameraEntity).View.Get();
        std::vector<ecs::Entity> consumed;
        for (const ecs::Entity entity : requests) consumed.push_back(entity);
        for (const ecs::Entity entity : consumed) {
            if (view) punch(*view);
            pool.Remove(entity);
        }
    }
}

}  // namespace Game::Camera::Ecs::Systems
