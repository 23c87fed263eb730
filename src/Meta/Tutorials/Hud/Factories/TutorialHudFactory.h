#pragma once

#include "platform/di/Args.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <memory>

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Meta::Tutorials::Hud::Configs {
struct TutorialHudDatabase;
}
namespace Meta::Tutorials::Hud::View {
class ITutorialClickAnchor;
class TutorialClickAnimation;
class TutorialInGameText;
}  // namespace Meta::Tutorials::Hud::View

namespace Meta::Tutorials::Hud::Factories {

/// Makes the pieces that steps place and own: hands, in-game texts and raycast holes.
/// Each answers null when its template or its place is missing.
class TutorialHudFactory {
public:
    using Inject = di::Args<std::shared_ptr<Configs::TutorialHudDatabase>>;
    explicit TutorialHudFactory(std::shared_ptr<Configs::TutorialHudDatabase> database);

    /// A hand on the anchor's rectangle, at its centre, unscaled.
    View::TutorialClickAnimation* CreateClickAnimation(const View::ITutorialClickAnchor* anchor) const;
    View::TutorialClickAnimation* CreateClickAnimation(engine::ui::RectTransform* anchor) const;
    /// A hand at a world position.
    View::TutorialClickAnimation* CreateClickAnimation(engine::Vector3 position) const;
    View::TutorialInGameText* CreateInGameText(engine::Vector3 position) const;
    /// A hole rectangle of `size`, the parent's last child, at a world position.
    engine::ui::RectTransform* CreateRaycastHole(engine::Transform* parent, engine::Vector3 position,
                                                 engine::Vector2 size) const;

private:
    std::shared_ptr<Configs::TutorialHudDatabase> _database;
};

}  // namespace Meta::Tutorials::Hud::Factories
