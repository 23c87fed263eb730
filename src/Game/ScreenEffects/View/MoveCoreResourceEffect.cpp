/*
 * Flies an icon from a world point to a HUD target: it fades in, waits, then moves, changes scale
 * and fades out at once. Both ends are converted to the container's local space, the start through
 * the game camera and then the UI camera, the target through the UI camera alone. They are
 * computed once, before the first wait, so later camera or HUD movement does not bend the path.
 * The delay takes the cancellation token, while the flight's tweens run without it.
 */
#include "Game/ScreenEffects/View/MoveCoreResourceEffect.h"

#include <cmath>
#include <stdexcept>

#include "Extensions/TweenExtensions.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "UI/Animations/ScaleTween.h"
#include "UI/Components/UiCameraView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"
#include "platform/ui/UiTweens.h"

namespace Game::ScreenEffects::View {

namespace {

engine::Color WhiteWithAlpha(float alpha) { return {1.f, 1.f, 1.f, alpha}; }

}  // namespace

void MoveCoreResourceEffect::Activate() {
    if (engine::GameObject* go = GetGameObject()) go->SetActive(true);
}

void MoveCoreResourceEffect::Deactivate() {
    if (engine::GameObject* go = GetGameObject()) go->SetActive(false);
}

engine::Vector2 MoveCoreResourceEffect::ScreenToUI(engine::Vector2 screenPoint, const engine::ui::RectTransform& target,
                                                   const engine::Camera* camera) {
    const engine::Transform* t = target.GetTransform();
    // Without a camera the screen point itself serves as the world point, at the rectangle's
    // depth.
    engine::Vector3 world{screenPoint.x, screenPoint.y, t->Position().z};
    if (camera) {
        // Along the camera's ray to the rectangle's plane.
        const engine::Vector3 a = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->NearClipPlane()});
        // A second point one unit deeper gives the ray's direction, for perspective and
        // orthographic cameras alike.
        const engine::Vector3 b =
            camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->NearClipPlane() + 1.f});
        const engine::Vector3 dir = b - a;
        const engine::Vector3 normal = t->Forward();
        const float denom = engine::Vector3::Dot(dir, normal);
        // Solves for the point where the ray meets the plane: from a = (0, 0, -10) along (0, 0, 1)
        // to a plane at z = 0 with normal (0, 0, 1), the factor is 10 / 1 and the hit is (0, 0,
        // 0). A ray parallel to the plane has no such point, so the near point stands in and the
        // division by almost zero is avoided.
        world = std::fabs(denom) < 1e-8f ? a : a + dir * (engine::Vector3::Dot(t->Position() - a, normal) / denom);
    }
    const engine::Vector3 local = t->InverseTransformPoint(world);
    return {local.x, local.y};
}

engine::Vector2 MoveCoreResourceEffect::ConvertWorldToUI(engine::Vector3 worldPosition,
                                                         const engine::ui::RectTransform& target,
                                                         const engine::Camera* camera) {
    // With no camera the world x and y pass as screen values, and ScreenToUI, given the same null
    // camera, reads them as world values again.
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
    return ScreenToUI({screen.x, screen.y}, target, camera);
}

engine::Vector2 MoveCoreResourceEffect::StartPoint(engine::Vector3 worldPosition,
                                                   const engine::ui::RectTransform& target,
                                                   const engine::Camera* gameCamera, const engine::Camera* uiCamera) {
    if (!gameCamera) return ConvertWorldToUI(worldPosition, target, uiCamera);
    // The screen is the space the two cameras share, so the point leaves through the game camera
    // and comes back through the UI camera.
    const engine::Vector3 screen = gameCamera->WorldToScreenPoint(worldPosition);
    return ScreenToUI({screen.x, screen.y}, target, uiCamera);
}

tasks::Task<void> MoveCoreResourceEffect::PlayCoreResourceEffect(engine::Vector3 worldPosition,
                                                                 tasks::CancellationToken token) {
    engine::ui::Image* icon = resourceIcon.Get();
    engine::ui::RectTransform* container = containerTransform.Get();
    engine::Transform* target = hudTarget.Get();
    if (!icon || !container || !target)
        throw std::runtime_error("MoveCoreResourceEffect: icon, target or container missing");
    engine::ui::RectTransform* iconRect = engine::ui::RectTransform::Of(icon->GetGameObject());
    // Copied, so that a change to effectCfg during the waits cannot mix two timings in one run.
    const Configs::MoveCoreResourceEffectCfg cfg = effectCfg;

    const engine::Camera* uiCamera = nullptr;
    const engine::Camera* gameCamera = nullptr;
    // Both cameras are optional: one that is not found stays null, and the conversions take their
    // branch without a camera.
    if (_camerasProvider) {
        UI::Components::UiCameraView* ui = nullptr;
        if (_camerasProvider->TryGetCamera(Camera::CamerasType::UiCamera, ui)) uiCamera = ui->UICamera();
        Infrastructure::Cameras::BaseCamera* game = nullptr;
        if (_camerasProvider->TryGetCamera(Camera::CamerasType::GameCamera, game)) gameCamera = game->Camera();
    }
    const engine::Vector2 start = StartPoint(worldPosition, *container, gameCamera, uiCamera);
    const engine::Vector2 end = ConvertWorldToUI(target->Position(), *container, uiCamera);

    iconRect->SetAnchoredPosition(start);
    iconRect->GetTransform()->SetLocalScale({cfg.startScale, cfg.startScale, cfg.startScale});
    icon->SetColor(WhiteWithAlpha(0.f));

    // Not awaited, so it runs inside the delay below: with the defaults, 0.3 s of fading in 0.7 s
    // of waiting leaves the icon fully shown for about 0.4 s.
    engine::ui::UiTweens::Fade(icon, 1.f, cfg.startFadeDuration).SetEase(cfg.startFadeEase);
    tasks::Task<void> wait = tasks::DelayMs(cfg.DelayBeforeMoveMs(), tasks::TimeKind::Scaled, token);
    co_await wait;

    // The three tweens share moveDuration, so they end together, but each has its own ease.
    tasks::Task<void> move = Extensions::TweenExtensions::ToAwaitable(
        engine::ui::UiTweens::AnchorPos(iconRect, end, cfg.moveDuration).SetEase(cfg.moveEase));
    tasks::Task<void> scale = Extensions::TweenExtensions::ToAwaitable(
        UI::Animations::ScaleTween::To(iconRect->GetTransform(), {cfg.endScale, cfg.endScale, cfg.endScale},
                                       cfg.moveDuration)
            .SetEase(cfg.scaleEase));
    tasks::Task<void> fade = Extensions::TweenExtensions::ToAwaitable(
        engine::ui::UiTweens::Fade(icon, 0.f, cfg.moveDuration).SetEase(cfg.fadeEase));
    tasks::Task<void> all = tasks::WhenAll(std::move(move), std::move(scale), std::move(fade));
    co_await all;
    // The tweens were not given the token, so a cancellation during the flight takes effect here,
    // after they finish.
    token.ThrowIfCancellationRequested();

    // Looked up through the handle again, because the icon may have gone during the flight.
    if (resourceIcon) resourceIcon->SetColor(WhiteWithAlpha(0.f));
}

}  // namespace Game::ScreenEffects::View
