#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace Meta::Tutorials::Hud::Configs {

/// The templates of the tutorials' HUD pieces.
struct TutorialHudDatabase {
    std::shared_ptr<engine::Prefab> ShadePrefab;
    std::shared_ptr<engine::Prefab> ShadeIgnorePrefab;
    std::shared_ptr<engine::Prefab> ClickAnimationPrefab;
    std::shared_ptr<engine::Prefab> InGameTextPrefab;
    std::shared_ptr<engine::Prefab> RaycastHolePrefab;

    /// The game's templates (registered here when they are not yet).
    static std::shared_ptr<TutorialHudDatabase> Shipped();
};

}  // namespace Meta::Tutorials::Hud::Configs
