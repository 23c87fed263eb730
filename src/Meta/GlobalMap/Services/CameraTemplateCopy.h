#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

#include <stdexcept>
#include <string>

namespace Meta::GlobalMap::Services {

/// A copy of the camera template at `path`, its root at the origin, unrotated. Throws
/// when the template is missing or carries no `TCamera`.
template <class TCamera>
TCamera* CopyCameraAtOrigin(const std::string& path) {
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) throw std::runtime_error("[GLOBAL MAP]: no camera template at " + path);
    engine::GameObject* copy = engine::Object::Instantiate(*prefab);
    copy->GetTransform()->SetPositionAndRotation({0.f, 0.f, 0.f}, engine::Quaternion::Identity());
    auto* camera = copy->GetComponentInChildren<TCamera>(true);
    if (!camera) {
        engine::Object::Destroy(copy);
        throw std::runtime_error("[GLOBAL MAP]: the camera template " + path + " has the wrong camera");
    }
    return camera;
}

}  // namespace Meta::GlobalMap::Services
