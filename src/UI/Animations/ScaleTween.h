#pragma once

#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace UI::Animations {

/// A local-scale tween of a transform on the current runner, linked to it: once the
/// transform is destroyed the tween dies without touching it.
class ScaleTween {
public:
    static tween::Tween To(engine::Transform* transform, engine::Vector3 end, float duration);
    static tween::Tween To(engine::Transform* transform, float uniform, float duration) {
        return To(transform, engine::Vector3{uniform, uniform, uniform}, duration);
    }
};

}  // namespace UI::Animations
