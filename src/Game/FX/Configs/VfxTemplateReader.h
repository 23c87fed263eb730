#pragma once

#include "Game/FX/Configs/VfxTemplateData.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/Prefab.h"

#include <memory>
#include <string>

namespace Game::FX::Configs {

/// Reads authored effect templates ("vfx/<name>" → assets/vfx/<name>.json).
class VfxTemplateReader {
public:
    /// Reads the template at a resource path and registers it there. Throws
    /// Infrastructure::Configs::ConfigError naming the bad value, also for a path that
    /// could leave the assets folder.
    static std::shared_ptr<engine::Prefab> Load(const std::string& resourcePath);
    /// The pool hands an instance back once the first system's longest lifetime has
    /// passed, so every system must be done by then; checked here.
    static VfxTemplateData Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::FX::Configs
