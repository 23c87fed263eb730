#pragma once

#include <string>

#include "Ecs/LeveledEcsComponents.h"

namespace Game::Talents::Configs {

/// Reads the run components of a talent asset ("configs/talents/<id>"):
/// `{"id": ..., "levels": [{"EcsComponents": {"components": [...]}}, ...]}`. A level
/// without "EcsComponents" (or with null) carries none. The result is at level 0.
class TalentEcsConfigReader {
public:
    /// Throws engine::DataAssetError naming the file and the JSON pointer of the bad value.
    static ::Ecs::LeveledEcsComponents Read(const std::string& path);
};

}  // namespace Game::Talents::Configs
