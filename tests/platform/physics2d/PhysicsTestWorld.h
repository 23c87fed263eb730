#pragma once

#include "platform/physics2d/Physics2D.h"

namespace engine::test {

/// Ground box whose top is at y = 0 and a ball resting just above it.
inline Collider2D MakeGround(Physics2D& world, int layer = 0) {
    Rigidbody2DDef def;
    def.type = BodyType2D::Static;
    def.position = {0.f, -0.5f};
    Rigidbody2D body = world.CreateBody(def);
    Collider2DDef box = Collider2DDef::Box({20.f, 1.f});
    box.layer = layer;
    return world.CreateCollider(body, box);
}

inline Collider2D MakeBall(Physics2D& world, Vector2 position, float radius = 0.5f, int layer = 0,
                           BodyType2D type = BodyType2D::Dynamic) {
    Rigidbody2DDef def;
    def.type = type;
    def.position = position;
    Rigidbody2D body = world.CreateBody(def);
    Collider2DDef circle = Collider2DDef::Circle(radius);
    circle.layer = layer;
    return world.CreateCollider(body, circle);
}

/// Steps until `done` or the step budget runs out; returns the steps taken.
template <class Done>
int StepUntil(Physics2D& world, Done done, int budget = 500) {
    for (int i = 1; i <= budget; ++i) {
        world.Step();
        if (done()) return i;
    }
    return -1;
}

}  // namespace engine::test
