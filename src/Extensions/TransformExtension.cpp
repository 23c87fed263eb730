/*
 * Changes transform positions by reading the whole vector, replacing one coordinate and writing
 * the vector back. Require runs first in each function, so a null transform throws before any read
 * or write.
 */
#include "Extensions/TransformExtension.h"

namespace Extensions {

namespace {

engine::Transform& Require(engine::Transform* transform) {
    if (!transform) throw std::invalid_argument("TransformExtension: parameter 'transform' is null");
    return *transform;
}

}  // namespace

void TransformExtension::SetPositionX(engine::Transform* transform, float x) {
    auto& t = Require(transform);
    auto p = t.Position();
    p.x = x;
    t.SetPosition(p);
}

void TransformExtension::SetPositionY(engine::Transform* transform, float y) {
    auto& t = Require(transform);
    auto p = t.Position();
    p.y = y;
    t.SetPosition(p);
}

void TransformExtension::SetPositionZ(engine::Transform* transform, float z) {
    auto& t = Require(transform);
    auto p = t.Position();
    p.z = z;
    t.SetPosition(p);
}

// Works on the local position, relative to the parent, unlike SetPositionZ, which reads and writes
// the world position.
void TransformExtension::SetLocalPositionZ(engine::Transform* transform, float z) {
    auto& t = Require(transform);
    auto p = t.LocalPosition();
    p.z = z;
    t.SetLocalPosition(p);
}

// Replaces all three coordinates, so nothing needs to be read first.
void TransformExtension::SetPosition(engine::Transform* transform, engine::Vector3 position) {
    Require(transform).SetPosition(position);
}

}  // namespace Extensions
