#pragma once

#include "Game/Camera/Data/GlarePartGrid.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace Game::Blocks::Configs {
class BlockConfig;
}

namespace Game::Blocks::View {
class BlockPart;
}

namespace Game::Camera::Data {

/// The glaring layers of one resource: all their block parts in layer order, their
/// materials, and the first layer's configuration, which rules the group.
struct GlareLayerGroup {
    std::string ResourceId;
    int Count = 0;
    std::vector<engine::Handle<Blocks::View::BlockPart>> Parts;
    std::shared_ptr<const Blocks::Configs::BlockConfig> Config;
    std::vector<std::shared_ptr<engine::Material>> LayerMaterials;
    /// Parts by place, made on the first pass that has a view.
    mutable GlarePartGrid Grid;
};

}  // namespace Game::Camera::Data
