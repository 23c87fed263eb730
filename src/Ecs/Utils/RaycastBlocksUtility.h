#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"

namespace Ecs::Utils {

/// Blocks of the planet layer around a point.
class RaycastBlocksUtility {
public:
    /// The parts on every planet-layer collider overlapping a circle of `radius` around
    /// `origin`, nearest first by squared 3D distance between the part's and the origin's
    /// positions (ties keep the physics query's order). `partOf` names the part of a
    /// collider, or null for a collider that is not a block.
    template <class Part, class PartOf>
    requires std::derived_from<Part, engine::Component> &&
        std::convertible_to<std::invoke_result_t<PartOf&, const engine::Collider2D&>, Part*> static std::vector<Part*>
        GetNearestBlocks(const engine::Physics2D& physics, const engine::Transform& origin, float radius,
                         PartOf partOf);

    /// The planet-layer colliders overlapping the circle, in the physics query's order.
    static std::vector<engine::Collider2D> OverlapPlanet(const engine::Physics2D& physics, engine::Vector3 center,
                                                         float radius);
};

template <class Part, class PartOf>
requires std::derived_from<Part, engine::Component> &&
    std::convertible_to<std::invoke_result_t<PartOf&, const engine::Collider2D&>, Part*>
        std::vector<Part*> RaycastBlocksUtility::GetNearestBlocks(const engine::Physics2D& physics,
                                                                  const engine::Transform& origin, float radius,
                                                                  PartOf partOf) {
    const engine::Vector3 center = origin.Position();
    struct Found {
        Part* part;
        float sqrDistance;
    };
    std::vector<Found> found;
    for (const engine::Collider2D& collider : OverlapPlanet(physics, center, radius))
        if (Part* part = partOf(collider))
            found.push_back({part, (part->GetTransform()->Position() - center).SqrMagnitude()});
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.sqrDistance < b.sqrDistance; });
    std::vector<Part*> parts;
    parts.reserve(found.size());
    for (const Found& f : found) parts.push_back(f.part);
    return parts;
}

}  // namespace Ecs::Utils
