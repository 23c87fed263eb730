/*
 * Gives a block its look by writing per-sprite shader values over a shared material, and plays hit
 * effects on the sprite. Value changes go through _materialPropertyBlock as read, alter, write
 * back; the glint has a shorter path. Shake and flash are coroutines whose cancellation source
 * also marks them as running, while bounce is a tween. Setup depends on order: SetMaterial records
 * the rest position, SetSpriteSize then scales and offsets the sprite, and SetBlockSprite records
 * the rest scale last. StopEffects ends all three effects and returns to those rest values.
 */
#include "Game/Blocks/View/BlockPartDamageView.h"

#include <functional>
#include <random>
#include <optional>

#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Configs/BlockDamageEffectsConfig.h"
#include "platform/core/SeedSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"

namespace Game::Blocks::View {

namespace {

// One generator serves all views, so the order in which blocks draw from it decides which numbers
// each gets. The empty optional differs from any generation, which makes the first call seed.
std::mt19937& Random() {
    static std::mt19937 random;
    static std::optional<uint64_t> seededAt;
    // Seeded again whenever the run's seed is, so that a run repeats for its seed.
    if (seededAt != core::SeedSource::Generation()) {
        random.seed(core::SeedSource::Next("block damage view"));
        seededAt = core::SeedSource::Generation();
    }
    return random;
}

float Range(float min, float max) {
    // Equal, reversed or NaN bounds give min and use up no random number; the distribution below
    // requires min not to exceed max.
    if (!(min < max)) return min;
    return std::uniform_real_distribution<float>(min, max)(Random());
}

// Routines wait on the frame loop; without one (a bare unit of the view) they are skipped.
bool CanRunRoutines() { return tasks::Scheduler::Current() != nullptr; }

// The names as ids, made once: the flash and the glint set theirs on every frame.
const engine::PropertyId StartUvId{BlockPartDamageView::StartUv};
const engine::PropertyId UseLeftSideMaskId{BlockPartDamageView::UseLeftSideMask};
const engine::PropertyId UseRightSideMaskId{BlockPartDamageView::UseRightSideMask};
const engine::PropertyId UseTopSideMaskId{BlockPartDamageView::UseTopSideMask};
const engine::PropertyId UseDownSideMaskId{BlockPartDamageView::UseDownSideMask};
const engine::PropertyId FlashIntensityId{BlockPartDamageView::FlashIntensityID};
const engine::PropertyId EnableSparkleId{BlockPartDamageView::EnableSparkle};
const engine::PropertyId SparkleSpeedId{BlockPartDamageView::SparkleSpeed};
const engine::PropertyId SparkleIntensityId{BlockPartDamageView::SparkleIntensity};
const engine::PropertyId MainTexUvId{BlockPartDamageView::MainTexUv};
const engine::PropertyId GlintAmountId{BlockPartDamageView::GlintAmount};

}  // namespace

// Random() does its own seeding before this seed is applied, so the next draw does not overwrite
// it. The seed holds until the SeedSource generation changes.
void BlockPartDamageView::SetRandomSeed(std::uint32_t seed) { Random().seed(seed); }

engine::Transform* BlockPartDamageView::SpriteTransform() const {
    engine::SpriteRenderer* sprite = mainSprite.Get();
    return sprite ? sprite->GetTransform() : nullptr;
}

// Reads x alone. Outside a preview SetBlockSprite has cut x to a quarter, so a block sized 2
// reports 0.5; without a sprite the result is 0.
float BlockPartDamageView::ViewScale() const {
    engine::Transform* sprite = SpriteTransform();
    return sprite ? sprite->LocalScale().x : 0.f;
}

std::shared_ptr<engine::Sprite> BlockPartDamageView::GetMainSprite() const {
    engine::SpriteRenderer* sprite = mainSprite.Get();
    return sprite ? sprite->GetSprite() : nullptr;
}

// Without a sprite the held values stay as they were. With one they are replaced entirely, so a
// change made to the held block before this call and not written is lost.
void BlockPartDamageView::ReadValues() {
    engine::SpriteRenderer* sprite = mainSprite.Get();
    if (!sprite) return;
    // Assigned over the values held, which reuses their storage: a glint reads every frame.
    if (const engine::MaterialPropertyBlock* block = sprite->PropertyBlock())
        _materialPropertyBlock = *block;
    else
        _materialPropertyBlock = engine::MaterialPropertyBlock{};
}

// Hands over the whole block, not one value, so callers read first; otherwise values set on the
// sprite elsewhere would be overwritten by older ones. _writtenTo lets SetGlintProgress know that
// the sprite and the held block agree.
void BlockPartDamageView::WriteValues() {
    engine::SpriteRenderer* sprite = mainSprite.Get();
    if (sprite) sprite->SetPropertyBlock(_materialPropertyBlock);
    _writtenTo = sprite;
}

// Flags are only ever raised here; SetMaterial lowers them again when the block is set up anew.
void BlockPartDamageView::SetFlag(engine::PropertyId id) {
    ReadValues();
    _materialPropertyBlock.SetFloat(id, 1.f);
    WriteValues();
}

void BlockPartDamageView::EnableLeftSideMask() { SetFlag(UseLeftSideMaskId); }
void BlockPartDamageView::EnableRightSideMask() { SetFlag(UseRightSideMaskId); }
void BlockPartDamageView::EnableTopSideMask() { SetFlag(UseTopSideMaskId); }
// Down and bottom are the same side: the constant UseDownSideMask holds the shader name
// "_UseBottomSide".
void BlockPartDamageView::EnableBottomSideMask() { SetFlag(UseDownSideMaskId); }

void BlockPartDamageView::SetMaterial(std::shared_ptr<engine::Material> material, const Configs::BlockConfig&) {
    _materialPropertyBlock = engine::MaterialPropertyBlock{};
    ShowHitSprite(false);
    engine::SpriteRenderer* sprite = mainSprite.Get();
    if (!sprite) return;
    sprite->SetSharedMaterial(std::move(material));
    // Reads back what the sprite carries, so values not listed below, such as sparkle and the
    // texture variant, stay until their own setters write them.
    ReadValues();
    for (const engine::PropertyId& id : {StartUvId, UseLeftSideMaskId, UseRightSideMaskId, UseTopSideMaskId,
                                         UseDownSideMaskId, FlashIntensityId, GlintAmountId})
        _materialPropertyBlock.SetFloat(id, 0.f);
    WriteValues();
    // Has to happen before SetSpriteSize adds its random offset, and while no shake is displacing
    // the sprite, since every shake starts from and returns to this point.
    _restPosition = sprite->GetTransform()->LocalPosition();
}

// A null config leaves the sparkle values untouched and makes later hits show only the stage and
// the particle. A running shake or flash keeps the durations it was started with.
void BlockPartDamageView::SetDamageEffectConfig(std::shared_ptr<const Configs::BlockDamageEffectsConfig> config) {
    _effectsConfig = std::move(config);
    SetupSparkleParameters();
}

void BlockPartDamageView::SetupSparkleParameters() {
    if (!_effectsConfig) return;
    ReadValues();
    _materialPropertyBlock.SetFloat(EnableSparkleId, _effectsConfig->activeSparkleEffect ? 1.f : 0.f);
    // Speed and intensity are left alone when the sparkle is off, as the enable value is already
    // 0.
    if (_effectsConfig->activeSparkleEffect) {
        _materialPropertyBlock.SetFloat(SparkleSpeedId, _effectsConfig->sparkleSpeed);
        _materialPropertyBlock.SetFloat(SparkleIntensityId, _effectsConfig->sparkleIntensity);
    }
    WriteValues();
}

void BlockPartDamageView::SetSpriteSize(float size, const Configs::BlockConfig& config) {
    engine::Transform* sprite = SpriteTransform();
    if (!sprite) return;
    // The scale is a sum, not a product: additionalScale 0.25 with size 1.5 gives 1.75 on all
    // axes. This overwrites the quarter width from SetBlockSprite, so that method must run
    // afterwards.
    const float s = config.additionalScale + size;
    sprite->SetLocalScale({s, s, s});
    const engine::Vector3 euler = sprite->EulerAngles();
    // The random z angle replaces the old one, while the offsets below are added to the current
    // position.
    sprite->SetEulerAngles({euler.x, euler.y, Range(config.minAngleOffset, config.maxAngleOffset)});
    // After the rest position was recorded: a shake ends on the unoffset place.
    engine::Vector3 position = sprite->LocalPosition();
    position.x += Range(config.minOffsetX, config.maxOffsetX);
    position.y += Range(config.minOffsetY, config.maxOffsetY);
    sprite->SetLocalPosition(position);
}

void BlockPartDamageView::SetBlockSprite(std::shared_ptr<engine::Sprite> sprite, bool preview) {
    engine::SpriteRenderer* renderer = mainSprite.Get();
    if (!renderer) return;
    renderer->SetSprite(std::move(sprite));
    engine::Transform* transform = renderer->GetTransform();
    // The scale a bounce starts from and returns to. A preview keeps it whole; otherwise a scale
    // of (2, 2, 2) becomes (0.5, 2, 1) below. Calling this again without SetSpriteSize in between
    // would quarter the width again.
    _restScale = transform->LocalScale();
    if (!preview) {
        // The layer texture holds four variants side by side; the sprite shows one.
        engine::Vector3 scale = transform->LocalScale();
        scale.x *= 0.25f;
        scale.z = 1.f;
        transform->SetLocalScale(scale);
        _restScale = scale;
    }
    if (!engine::Application::IsPlaying()) return;
    // Both bounds are included, so the offset written is 0, 0.25, 0.5 or 0.75. Outside play mode
    // no number is drawn and the value stays as it is.
    const int variant = std::uniform_int_distribution<int>(0, 3)(Random());
    ReadValues();
    _materialPropertyBlock.SetFloat(MainTexUvId, 0.25f * static_cast<float>(variant));
    WriteValues();
}

void BlockPartDamageView::UpdateMaterialPropertyView(float /*hpPart*/, int stageIndex) {
    // The destruction mask holds the four stages side by side.
    ReadValues();
    // Stage 2 starts at 0.5, the third quarter of the mask; stages 0 to 3 keep the start below 1.
    _materialPropertyBlock.SetFloat(StartUvId, static_cast<float>(stageIndex) * 0.25f);
    WriteValues();
    if (engine::ParticleSystem* particle = hitParticle.Get()) particle->Play();
    if (!_effectsConfig) return;
    if (_effectsConfig->activeShake) ShakeView();
    if (_effectsConfig->activeBounce) BounceView();
    if (_effectsConfig->activeFlashEffect) {
        // StartFlash does not end a flash already under way, so it is stopped here first.
        // ShakeView and BounceView do this for themselves.
        StopFlash();
        StartFlash();
    }
}

void BlockPartDamageView::SetGlintProgress(float progress) {
    engine::SpriteRenderer* sprite = mainSprite.Get();
    if (!sprite) return;
    // True before the first write and after mainSprite is pointed at another renderer. The full
    // write then records the new sprite, and later frames take the short path.
    if (sprite != _writtenTo) {
        ReadValues();
        _materialPropertyBlock.SetFloat(GlintAmountId, progress);
        WriteValues();
        return;
    }
    // Runs every frame of a glint: the sprite holds what this view last wrote to it, so the
    // value is set in place on both instead of copying the sprite's values out and back.
    sprite->SetPropertyFloat(GlintAmountId, progress);
    _materialPropertyBlock.SetFloat(GlintAmountId, progress);
}

void BlockPartDamageView::EnableSprite() {
    if (engine::SpriteRenderer* sprite = mainSprite.Get()) sprite->SetEnabled(true);
}

void BlockPartDamageView::DisableSprite() {
    if (engine::SpriteRenderer* sprite = mainSprite.Get()) sprite->SetEnabled(false);
}

void BlockPartDamageView::ShowHitSprite(bool visible) {
    if (engine::SpriteRenderer* sprite = hitSprite.Get()) sprite->SetEnabled(visible);
}

// Shake ----------------------------------------------------------------------------

void BlockPartDamageView::ShakeView() {
    StopShake();
    if (!_effectsConfig || !SpriteTransform() || !CanRunRoutines()) return;
    const int count = _effectsConfig->shakeCount;
    // Also guards the division below. With duration 0.5 and count 5, each displacement lasts 0.1
    // seconds.
    if (count <= 0) return;
    _shake.emplace();
    ShakeRoutine(_shake->Token(), count, _effectsConfig->duration / static_cast<float>(count), _effectsConfig->strength)
        .Forget();
}

// Does nothing when no shake runs, so the sprite keeps the random offset from SetSpriteSize until
// a shake has ended.
void BlockPartDamageView::StopShake() {
    if (!_shake) return;
    tasks::CancellationSource source = *_shake;
    // The member is emptied before the cancel, so IsShaking() is already false for anything that
    // runs during it; the local copy keeps the source usable.
    _shake.reset();
    source.Cancel();
    if (engine::Transform* sprite = SpriteTransform()) sprite->SetLocalPosition(_restPosition);
}

tasks::Task<void> BlockPartDamageView::ShakeRoutine(tasks::CancellationToken token, int count, float step,
                                                    float strength) {
    try {
        for (int i = 0; i < count; ++i) {
            engine::Transform* sprite = SpriteTransform();
            if (!sprite) break;
            // Each displacement is measured from the rest position, not the current one, so they
            // do not add up to a drift. Braces evaluate left to right, which fixes that x is drawn
            // before y; a given seed relies on that order.
            sprite->SetLocalPosition(_restPosition +
                                     engine::Vector3{Range(-strength, strength), Range(-strength, strength), 0.f});
            co_await tasks::Delay(step, tasks::TimeKind::Scaled, token);
        }
    } catch (const tasks::OperationCanceled&) {
        // Must not touch _shake: ShakeView may already have stored the source of the next shake
        // there. After OnDestroy the view's members must not be used at all.
        co_return;  // the one who stopped it put the sprite back
    }
    if (engine::Transform* sprite = SpriteTransform()) sprite->SetLocalPosition(_restPosition);
    _shake.reset();
}

// Bounce ---------------------------------------------------------------------------

void BlockPartDamageView::BounceView() {
    _bounce.Kill(false);
    engine::Transform* sprite = SpriteTransform();
    if (!_effectsConfig || !sprite) return;
    // A bounce cut short leaves the sprite partly scaled; starting from rest keeps repeated hits
    // from building on that.
    sprite->SetLocalScale(_restScale);
    const float third = _effectsConfig->durationBounce / 3.f;
    const float min = _effectsConfig->minBounce;
    const float max = _effectsConfig->maxBounce;
    const engine::Vector3 rest = _restScale;
    // The callbacks hold a handle rather than the raw pointer because the tween can outlive the
    // transform. The link set below reports the same condition to the sequence.
    engine::Handle<engine::Transform> target(sprite);
    std::function<engine::Vector3()> get = [target] { return target ? target->LocalScale() : engine::Vector3::One(); };
    std::function<void(engine::Vector3)> set = [target](engine::Vector3 v) {
        if (target) target->SetLocalScale(v);
    };
    tween::TweenRunner& runner = tween::TweenRunner::Current();
    tween::Sequence sequence = runner.CreateSequence();
    // Three equal steps: to the minimum, to the maximum, back to rest. With rest (0.5, 2, 1) and
    // minBounce 0.5 the first target is (0.25, 1, 0.5); z takes the factor itself.
    sequence.Append(runner.To<engine::Vector3>(get, set, engine::Vector3{rest.x * min, rest.y * min, min}, third))
        .Append(runner.To<engine::Vector3>(get, set, engine::Vector3{rest.x * max, rest.y * max, max}, third))
        .Append(runner.To<engine::Vector3>(get, set, rest, third));
    sequence.SetUpdate(true);
    sequence.SetLink([target] { return static_cast<bool>(target); });
    _bounce = sequence;
}

// Flash ----------------------------------------------------------------------------

void BlockPartDamageView::StartFlash() {
    if (!_effectsConfig || !CanRunRoutines()) return;
    _flash.emplace();
    FlashRoutine(_flash->Token(), _effectsConfig->flashStartDuration, _effectsConfig->flashEndDuration).Forget();
}

void BlockPartDamageView::StopFlash() {
    if (!_flash) return;
    tasks::CancellationSource source = *_flash;
    _flash.reset();
    source.Cancel();
    // The cancel can land between showing and hiding the hit sprite, and the cancelled routine
    // hides nothing itself.
    ShowHitSprite(false);
    SetFlashIntensity(0.f);
}

void BlockPartDamageView::SetFlashIntensity(float value) {
    ReadValues();
    _materialPropertyBlock.SetFloat(FlashIntensityId, value);
    WriteValues();
}

// Shows the optional hit sprite for three frame ends, raises the intensity, shows the hit sprite
// for one more frame, then lets the intensity fall. Without a hit sprite only the two ramps run.
tasks::Task<void> BlockPartDamageView::FlashRoutine(tasks::CancellationToken token, float rise, float fall) {
    try {
        ReadValues();
        if (hitSprite) {
            ShowHitSprite(true);
            for (int i = 0; i < 3; ++i) co_await tasks::NextFrame(tasks::FramePhase::EndOfFrame, token);
            ShowHitSprite(false);
        }
        // With rise 0.5 and frames of 0.125 seconds this writes 0, 0.25, 0.5 and 0.75; full
        // intensity comes from the first step of the fall. A rise of 0 skips the loop and so the
        // division.
        for (float elapsed = 0.f; elapsed < rise;) {
            SetFlashIntensity(engine::Mathf::Clamp01(elapsed / rise));
            elapsed += engine::Time::DeltaTime();
            co_await tasks::NextFrame(token);
        }
        if (hitSprite) {
            ShowHitSprite(true);
            co_await tasks::NextFrame(token);
            ShowHitSprite(false);
        }
        for (float elapsed = 0.f; elapsed < fall;) {
            SetFlashIntensity(1.f - engine::Mathf::Clamp01(elapsed / fall));
            elapsed += engine::Time::DeltaTime();
            co_await tasks::NextFrame(token);
        }
    } catch (const tasks::OperationCanceled&) {
        co_return;  // the one who stopped it turned the flash off
    }
    // The last step of the fall is still above 0, for example 0.25 with the same numbers, so the
    // flash is put out explicitly.
    SetFlashIntensity(0.f);
    _flash.reset();
}

void BlockPartDamageView::StopEffects() {
    StopShake();
    // The scale is restored only if a bounce was running; otherwise _restScale might still be its
    // default of one and would overwrite the size set for the block.
    if (_bounce.IsActive()) {
        _bounce.Kill(false);
        if (engine::Transform* sprite = SpriteTransform()) sprite->SetLocalScale(_restScale);
    }
    _bounce = tween::Tween{};
    StopFlash();
}

}  // namespace Game::Blocks::View
