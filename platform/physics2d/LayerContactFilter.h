#pragma once

#include <box2d/b2_world_callbacks.h>

namespace engine {

class Physics2D;

/// Decides pairs from the world's layer matrix: Box2D's own filter bits are 16 wide, our layers are 32.
class LayerContactFilter final : public b2ContactFilter {
public:
    explicit LayerContactFilter(const Physics2D& world) : _world(world) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    const Physics2D& _world;
};

}  // namespace engine
