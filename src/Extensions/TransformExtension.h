#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

#include <stdexcept>

namespace Extensions {

/// One-coordinate changes of a transform. A null transform or component throws
/// std::invalid_argument.
class TransformExtension {
public:
    /// Replaces one coordinate of the world position, keeping the other two.
    static void SetPositionX(engine::Transform* transform, float x);
    static void SetPositionY(engine::Transform* transform, float y);
    static void SetPositionZ(engine::Transform* transform, float z);
    /// Replaces the z of the local position.
    static void SetLocalPositionZ(engine::Transform* transform, float z);
    static void SetPosition(engine::Transform* transform, engine::Vector3 position);

    /// Adds a new T to the component's object and returns it.
    template <class T>
    static T* AddComponent(engine::Component* component) {
        if (!component || !component->GetGameObject())
            throw std::invalid_argument("TransformExtension.AddComponent: parameter 'component' is null");
        return component->GetGameObject()->AddComponent<T>();
    }
};

}  // namespace Extensions
