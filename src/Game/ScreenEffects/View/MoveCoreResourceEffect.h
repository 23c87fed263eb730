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

namespace Game::Camera::Providers {
class CamerasProvider;
}  // namespace Game::Camera::Providers

namespace Game::ScreenEffects::View {

/// The icon of the core's resource that shows up over the destroyed core and flies to
/// its place in the HUD.
class MoveCoreResourceEffect final : public engine::Component {
public:
    engine::Handle<engine::ui::Image> resourceIcon;
    engine::Handle<engine::Transform> hudTarget;
    engine::Handle<engine::ui::RectTransform> containerTransform;
    Configs::MoveCoreResourceEffectCfg effectCfg;

    void SetCamerasProvider(std::shared_ptr<Camera::Providers::CamerasProvider> provider) {
        _camerasProvider = std::move(provider);
    }

    void Activate();
    void Deactivate();

    /// Flies the icon from where the game camera draws `worldPosition` to the HUD
    /// target; ends when the icon has arrived, or cancelled with `token`.
    tasks::Task<void> PlayCoreResourceEffect(engine::Vector3 worldPosition, tasks::CancellationToken token = {});

    /// `worldPosition` as a point in `target`'s local coordinates, through `camera` both
    /// ways; a null camera stands for a screen-space overlay (world equals screen).
    static engine::Vector2 ConvertWorldToUI(engine::Vector3 worldPosition, const engine::ui::RectTransform& target,
                                            const engine::Camera* camera);
    /// A screen point on `target`'s plane, in its local coordinates, seen through `camera`.
    static engine::Vector2 ScreenToUI(engine::Vector2 screenPoint, const engine::ui::RectTransform& target,
                                      const engine::Camera* camera);
    /// Where the icon starts: the core is drawn by the game camera, so its screen point
    /// comes from that camera, and only the step into the HUD goes through the UI camera.
    /// Without a game camera both steps use the UI camera.
    static engine::Vector2 StartPoint(engine::Vector3 worldPosition, const engine::ui::RectTransform& target,
                                      const engine::Camera* gameCamera, const engine::Camera* uiCamera);

private:
    std::shared_ptr<Camera::Providers::CamerasProvider> _camerasProvider;
};

}  // namespace Game::ScreenEffects::View
