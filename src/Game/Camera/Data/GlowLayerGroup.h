#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game::Blocks::Configs {
class BlockConfig;
}

namespace Game::Camera::Data {

/// The glowing layers of one resource: their positions in the planet's layer list, the
/// first one's configuration (it rules the group) and the render layer they go to.
struct GlowLayerGroup {
    std::string ResourceId;
    int Count = 0;
    std::vector<int> Indices;
    std::shared_ptr<const Blocks::Configs::BlockConfig> Config;
    int AssignedLayer = 0;
    std::int32_t AssignedLayerMask = 0;
};

}  // namespace Game::Camera::Data
