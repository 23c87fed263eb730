#pragma once

#include <memory>

#include "Game/ScreenEffects/Configs/MoveCoreResourceEffectCfg.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Game::ScreenEffects::View {

/// The icon of the core's resource that shows up over the destroyed core and flies to
/// its place in the HUD.
class MoveCoreResourceEffect final : public engine::Component {
public:
    engine::Handle<engine::ui::Image> resourceIcon;
    engine::Handle<engine::Transform> hudTarget;
    engine::Handle<engine::ui::RectTransform> containerTransform;
    Configs::MoveCoreResourceEffectCfg effectCfg;

    void Activate();
    void Deactivate();

    /// Flies the icon from `worldPosition`, as `gameCamera` draws it, to the HUD target
    /// seen through `uiCamera`; ends when the icon has arrived. A null camera stands for
    /// a screen-space overlay (world equals screen).
    tasks::Task<void> PlayCoreResourceEffect(engine::Vector3 worldPosition, engine::Camera* gameCamera,
                                             engine::Camera* uiCamera, tasks::CancellationToken token = {});

    /// `worldPosition` as a point in `target`'s local coordinates, through `camera` both ways.
    static engine::Vector2 ConvertWorldToUI(engine::Vector3 worldPosition, const engine::ui::RectTransform& target,
                                            const engine::Camera* camera);
    /// A screen point on `target`'s plane, in its local coordinates, seen through `camera`.
    static engine::Vector2 ScreenToUI(engine::Vector2 screenPoint, const engine::ui::RectTransform& target,
                                      const engine::Camera* camera);
};

}  // namespace Game::ScreenEffects::View
