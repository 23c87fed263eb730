#pragma once

#include "Meta/GlobalMap/View/GlobalMapPlanetResourcesHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <vector>

namespace Meta::GlobalMap::View {

/// The strip under a planet: two lines and the icons of what it yields, laid out by the
/// handler made for that many icons.
class GlobalMapPlanetResourcesView final : public engine::Component {
public:
    engine::Handle<engine::Transform> leftLineRoot;
    engine::Handle<engine::Transform> rightLineRoot;
    engine::Handle<engine::Transform> resourcesRoot;
    std::vector<engine::Handle<engine::SpriteRenderer>> lines;
    std::vector<engine::Vector2> startLineSizes;  // one per line
    std::vector<engine::Handle<GlobalMapPlanetResourcesHandler>> handlers;
    float baseSize = 0.5f;

    /// Lays the strip out under a planet root scaled by `rootScale`: the lines keep their
    /// world length, the handler for this many icons shows them, the icons keep baseSize.
    void UpdateResources(float rootScale, const std::vector<std::shared_ptr<engine::Sprite>>& icons);
};

}  // namespace Meta::GlobalMap::View
