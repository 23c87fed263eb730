#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace engine {

/// A 3D box in its object's space that ray casts can hit. It takes the object's layer
/// and is hit only while enabled and active. No bodies: the map needs hit tests only.
class BoxCollider final : public Component {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 c) { _center = c; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 s) { _size = s; }

    /// Every live box collider, in creation order (alive or being destroyed; callers filter).
    static const std::vector<BoxCollider*>& All();

private:
    Vector3 _center;
    Vector3 _size{1.f, 1.f, 1.f};
};

}  // namespace engine
