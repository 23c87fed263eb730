#pragma once

#include <string>

namespace Game::Blocks::Configs {

/// A health share with its sprite; kept for data compatibility, unused by the run.
struct DamageBlockPartData {
    float healthPart = 1.f;
    std::string sprite;
};

}  // namespace Game::Blocks::Configs
