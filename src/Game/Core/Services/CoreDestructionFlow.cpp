/*
 * Plays the core's destruction as one long coroutine and then asks for the block to be destroyed.
 * Run wraps Play: it absorbs failures so that the request still follows, but stops without a
 * request once the token is cancelled. Play goes through shrink, explosion, screen flash and, for
 * a planet not yet completed, the resource effect, in that order. It waits between steps and
 * checks the token after waiting, because the scene may end at any of those points.
 * RequestDestruction is the last step and tolerates a core that is already gone.
 */
#include "Game/Core/Services/CoreDestructionFlow.h"

#include <stdexcept>
#include <string>

#include "Ecs/MainAspect.h"
#include "Extensions/TweenExtensions.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Camera/Ecs/Components/GameCameraComponent.h"
#include "Game/Camera/View/GameCameraView.h"
#include "Game/Core/Services/CoreAnimations.h"
#include "Game/Damage/Ecs/Components/DestroyBlockRequest.h"
#include "Game/FX/VfxFactory.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/ScreenEffects/Services/ScreenEffectsMediator.h"
#include "Game/ScreenEffects/View/FlashScreenEffect.h"
#include "Game/ScreenEffects/View/MoveCoreResourceEffect.h"
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"
#include "Game/Vibrations/VibrationType.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "platform/core/Log.h"
#include "platform/ecs/World.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Vector4.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tween/TweenRunner.h"

namespace Game::Core::Services {

namespace {

// Property names on the flash material; the tweens keep these pointers, which is fine for string
// literals.
constexpr const char* AspectRatioId = "_AspectRatio";
constexpr const char* CenterId = "_Center";
constexpr const char* RadiusId = "_Radius";
constexpr const char* AlphaId = "_Alpha";
// The growing flash starts from this radius, not from the 0 written while the flash is being
// prepared.
constexpr float FlashStartRadius = 0.1f;

using Extensions::TweenExtensions;

/// A tween of one float of the flash material; dies with the flash image.
tween::Tween FlashTween(const ScreenEffects::View::FlashScreenEffect& flash, const char* property, float from, float to,
                        float duration, tween::Ease ease) {
    // Captured by value below, so the tween shares ownership of the material while it runs.
    std::shared_ptr<engine::Material> material = flash.FlashScreenMaterial();
    engine::Handle<engine::ui::Image> image = flash.flashImage;
    tween::Tween t = tween::TweenRunner::Current().FromTo<float>(
        [material, property](float v) {
            if (material) material->SetFloat(property, v);
        },
        from, to, duration);
    t.SetEase(ease);
    t.SetLink([image] { return image.Get() != nullptr; });
    return t;
}

/// The run's game camera, null when it is gone (the flash then grows from the centre).
const engine::Camera* GameCamera(::Ecs::MainAspect& aspect) {
    // The first camera entity with a live view wins.
    for (const ecs::Entity entity : aspect.GameCameraIt)
        if (auto* view = aspect.GameCamera.Get(entity).View.Get()) return view->Camera();
    return nullptr;
}

}  // namespace

tasks::Task<void> CoreDestructionFlow::Run(CoreDestructionContext context, ecs::PackedEntity core,
                                           engine::Handle<Blocks::View::BlockPart> part,
                                           std::shared_ptr<const Blocks::Configs::BlockConfig> config,
                                           tasks::CancellationToken token) {
    try {
        tasks::Task<void> play = Play(context, part, config, token);
        co_await play;
    } catch (const tasks::OperationCanceled&) {
        // Cancellation without the token being set has another cause, so only that case goes on to
        // the request below.
        if (token.IsCancellationRequested()) co_return;  // the scene is gone: touch nothing
        core::Log(core::LogLevel::Warning, "engine", "Core destruction cut short: the core went away");
    } catch (const std::exception& e) {
        // An error raised while the scene is being torn down is dropped as well, without a log
        // entry.
        if (token.IsCancellationRequested()) co_return;
        core::Log(core::LogLevel::Error, "engine", std::string("Core destruction failed: ") + e.what());
    }
    // Reached after a full play and also after a logged failure, so a missing effect or
    // configuration doesn't leave the core standing.
    RequestDestruction(context.aspect, core);
}

tasks::Task<void> CoreDestructionFlow::Play(CoreDestructionContext context,
                                            engine::Handle<Blocks::View::BlockPart> part,
                                            std::shared_ptr<const Blocks::Configs::BlockConfig> config,
                                            tasks::CancellationToken token) {
    // Set before the checks that can throw, so a play that fails still counts as started and
    // CoreDamageSystem doesn't launch a second one.
    context.controller.SetCoreStartExplosion();
    if (!part || !config || !config->coreStageConfig) throw std::runtime_error("no core part or core configuration");
    // Copied, so the timings stay at hand across all the waits.
    const Blocks::Configs::CoreDestructionConfig cfg = config->coreStageConfig->destructionConfig;
    engine::Transform* transform = part->PartTransform();

    // Ends any hit shake or stage animation, including one started by the fatal hit itself. It has
    // to precede the new shake and shrink, which share the same target and would be killed too.
    CoreAnimations::StopAll(transform);
    // Saved now because the flash centre, the explosion and the resource effect need it after
    // waits, when the part may no longer exist.
    const engine::Vector3 corePosition = transform->Position();
    part->Collider().SetEnabled(false);
    // Not awaited: the shake runs beside the shrink, and only the shrink's end moves the sequence
    // on.
    CoreAnimations::Shake(transform, cfg.shakeDuration, cfg.shakeStrength, CoreAnimations::StageVibrato,
                          CoreAnimations::StageRandomness);
    tween::Tween shrink = CoreAnimations::ScaleTo(transform, cfg.targetScale, cfg.scaleDuration);
    shrink.SetEase(cfg.scaleEase);
    tasks::Task<void> shrunk = TweenExtensions::ToAwaitable(shrink);
    co_await shrunk;
    // The tween wait isn't given the token, so cancellation is checked by hand before scene
    // objects are used again. The delays below take the token themselves.
    token.ThrowIfCancellationRequested();

    ScreenEffects::View::FlashScreenEffect* flash = context.screenEffects.Effect();
    // Thrown to Run, which logs it and still requests the destruction.
    if (!flash || !flash->FlashImage() || !flash->FlashScreenMaterial()) throw std::runtime_error("no flash effect");
    flash->FlashImage()->SetEnabled(true);
    engine::Material& material = *flash->FlashScreenMaterial();
    const int height = engine::Screen::Height();
    // A 1080 by 1920 screen gives 0.5625. The cast prevents integer division, which would give 0
    // here, and a height of 0 falls back to 1.
    material.SetFloat(AspectRatioId, height > 0 ? static_cast<float>(engine::Screen::Width()) / height : 1.f);
    const engine::Camera* gameCamera = GameCamera(context.aspect);
    // Viewport coordinates run from 0 to 1 across the screen, so 0.5, 0.5 is its centre.
    const engine::Vector3 viewport =
        gameCamera ? gameCamera->WorldToViewportPoint(corePosition) : engine::Vector3{0.5f, 0.5f, 0.f};
    material.SetVector(CenterId, engine::Vector4{viewport.x, viewport.y, 0.f, 0.f});
    // The image is already enabled, so radius and alpha are cleared to remove values left by an
    // earlier flash before the delay begins.
    material.SetFloat(RadiusId, 0.f);
    material.SetFloat(AlphaId, 0.f);

    context.vibration.Haptic(Vibrations::VibrationType::Destroy, config->vibrationConfig.get());
    // Started and left to run; the flash is timed by the delay below, not by the explosion's end.
    context.vfx.PlaySingleVfxAsync(FX::VfxId::CoreExplosion, corePosition).Forget();

    tasks::Task<void> beforeFlash = tasks::Delay(cfg.delayBeforeFlash, tasks::TimeKind::Scaled, token);
    co_await beforeFlash;

    // Radius and alpha use the same duration but separate eases, so the flash reaches full size
    // and full strength together.
    tasks::Task<void> grow = TweenExtensions::ToAwaitable(
        FlashTween(*flash, RadiusId, FlashStartRadius, cfg.maxRadius, cfg.fadeInDuration, cfg.radiusEase));
    tasks::Task<void> fadeIn = TweenExtensions::ToAwaitable(
        FlashTween(*flash, AlphaId, 0.f, cfg.maxAlpha, cfg.fadeInDuration, cfg.fadeInEase));
    tasks::Task<void> flashed = tasks::WhenAll(std::move(grow), std::move(fadeIn));
    co_await flashed;
    token.ThrowIfCancellationRequested();

    tasks::Task<void> beforeFadeOut = tasks::Delay(cfg.delayBeforeFadeOutTime, tasks::TimeKind::Scaled, token);
    co_await beforeFadeOut;
    // The fade-out has two legs that meet at fadeOutTarget: with a maximum of 1 and a target of
    // 0.3, alpha goes from 1 to 0.3 here and from 0.3 to 0 in the next tween. Starting the second
    // leg from any other value would make the flash jump.
    tasks::Task<void> fadeOut = TweenExtensions::ToAwaitable(
        FlashTween(*flash, AlphaId, cfg.maxAlpha, cfg.fadeOutTarget, cfg.fadeOutDuration, cfg.fadeOutEase));
    co_await fadeOut;
    token.ThrowIfCancellationRequested();
    tasks::Task<void> fadeOutEnd = TweenExtensions::ToAwaitable(
        FlashTween(*flash, AlphaId, cfg.fadeOutTarget, 0.f, cfg.fadeOutEndDuration, cfg.fadeOutEase));
    co_await fadeOutEnd;
    token.ThrowIfCancellationRequested();

    const std::string planetId = context.profile.PlanetIdToLoad().value_or("");
    // A planet that is already completed skips the resource effect, and the sequence ends with the
    // flash.
    if (!context.profile.IsPlanetCompleted(planetId)) {
        ScreenEffects::View::MoveCoreResourceEffect* resource = context.screenEffects.ResourceEffect();
        if (!resource) throw std::runtime_error("no core resource effect");
        resource->Activate();
        tasks::Task<void> flown = resource->PlayCoreResourceEffect(corePosition, token);
        co_await flown;
        token.ThrowIfCancellationRequested();
        // Fetched again because the effect may have gone during the wait; the assignment inside
        // the condition is intended.
        if ((resource = context.screenEffects.ResourceEffect())) resource->Deactivate();
    }
}

void CoreDestructionFlow::RequestDestruction(::Ecs::MainAspect& aspect, ecs::PackedEntity core) {
    ecs::Entity entity = ecs::NullEntity;
    // A core whose entity no longer exists fails to unpack, and no request is made.
    if (aspect.GetWorld() && core.Unpack(*aspect.GetWorld(), entity)) aspect.DestroyBlockRequest.Ensure(entity);
}

}  // namespace Game::Core::Services
