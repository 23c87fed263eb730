/*
 * Passes Box2D's pair question to the world, which answers from its layer masks.
 */
#include "platform/physics2d/LayerContactFilter.h"

#include "platform/physics2d/Physics2D.h"

namespace engine {

bool LayerContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return _world.LayersCollide(fixtureA, fixtureB);
}

}  // namespace engine
