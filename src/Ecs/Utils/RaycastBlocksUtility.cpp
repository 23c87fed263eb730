#include "Ecs/Utils/RaycastBlocksUtility.h"

#include "Ecs/Utils/Layers.h"

namespace Ecs::Utils {

std::vector<engine::Collider2D> RaycastBlocksUtility::OverlapPlanet(const engine::Physics2D& physics,
                                                                    engine::Vector3 center, float radius) {
    // A negative or NaN radius reaches nothing rather than upsetting the query.
    if (!(radius >= 0.f)) return {};
    return physics.OverlapCircleAll({center.x, center.y}, radius, Layers::PlanetLayerMask);
}

}  // namespace Ecs::Utils
