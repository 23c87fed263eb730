/*
 * Carries a pooled rocket through repeated lives: Setup resets it and computes its path,
 * ShowAndEnable plays the launch, and MoveRocketsSystem flies it once _readyToFly is set. Setup
 * has to come first, because the launch moves toward the prepare point computed there. Since views
 * are reused, a new start or an ending kills the old launch, and its completion callback checks
 * the life number.
 */
#include "Game/Rockets/View/RocketView.h"

#include <cmath>

#include "Game/Rockets/Factories/RocketsFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRunner.h"

namespace Game::Rockets::View {

namespace {

constexpr float kSamePoint = 1e-5f;

// Degrees about z that bring the up axis onto the vector: (0, 1) gives 0 and (1, 0) gives -90.
float AngleOfUp(engine::Vector2 up) { return std::atan2(-up.x, up.y) * 57.2957795f; }

}  // namespace

void RocketView::Setup(const SetupRocketData& data) {
    StopLaunch();
    std::weak_ptr<Factories::RocketsFactory> factory = data.rocketsFactory;
    Begin(data.vfxService, data.damageBlockCount, [factory](WeaponView& view) {
        // The factory may be gone when this life ends; the view is then just switched off.
        if (auto owner = factory.lock())
            owner->Return(static_cast<RocketView*>(&view));
        else
            view.GetGameObject()->SetActive(false);
    });
    _flyingTarget = data.target;
    _startPoint = data.startPoint;
    _explosionRadius = data.explosionRadius;
    _readyToFly = false;
    GetTransform()->SetPosition(data.startPoint);
    RotateSprite({data.startUpVector.x, data.startUpVector.y});
    if (auto* scale = scaleTransform.Get()) scale->SetLocalScale(engine::Vector3::Zero());
    _traveledDistance = 0.f;
    if (auto* trail = trailVfx.Get()) trail->Stop(true);
    SetDamageActive(false);

    const engine::Vector3 toTarget = _flyingTarget - _startPoint;
    const float length = toTarget.Magnitude();
    const engine::Vector3 direction = length <= kSamePoint ? engine::Vector3::Zero() : toTarget / length;
    // Lies beyond the start, away from the target: start (0, 0), target (0, 5) and a prepare
    // distance of 0.7 give (0, -0.7) and a flight of 5.7. If start and target coincide, the
    // distance is 0 and the rocket ends on its first flying frame.
    _preparePoint = _startPoint - direction * prepareDistance;
    _distance = (_flyingTarget - _preparePoint).Magnitude();
}

void RocketView::ShowAndEnable() {
    StopLaunch();
    engine::Handle<engine::Transform> scale = scaleTransform;
    engine::Handle<engine::Transform> self = GetTransform();
    auto& runner = tween::TweenRunner::Current();
    tween::Tween grow = runner.FromTo<float>(
        [scale](float s) {
            if (auto* t = scale.Get()) t->SetLocalScale({s, s, s});
        },
        0.f, 1.f, scaleDuration);
    tween::Tween backOff = runner.FromTo<engine::Vector3>(
        [self](engine::Vector3 at) {
            if (auto* t = self.Get()) t->SetPosition(at);
        },
        GetTransform()->Position(), _preparePoint, moveDuration);
    const engine::Handle<RocketView> rocket(this);
    const std::uint64_t life = Life();
    _launch = runner.CreateSequence();
    _launch.Append(grow);
    // Runs alongside the growth, so the longer of the two decides when the rocket is ready: with
    // the defaults, 1 s of growth against 0.5 s of backing off.
    _launch.Join(backOff);
    _launch.SetLink([rocket] { return static_cast<bool>(rocket); });
    _launch.OnComplete([rocket, life] {
        RocketView* view = rocket.Get();
        // A rocket that ended meanwhile, or lives again, is not this launch's.
        if (!view || !view->IsLife(life)) return;
        view->_launch = {};
        if (auto* trail = view->trailVfx.Get()) trail->Play();
        view->_readyToFly = true;
        view->SetDamageActive(true);
    });
}

void RocketView::MoveToNewPos(engine::Vector2 position) { GetTransform()->SetPosition({position.x, position.y, 0.f}); }

void RocketView::RotateSprite(engine::Vector2 direction) {
    if (direction.x == 0.f && direction.y == 0.f) return;
    engine::Transform* sprite = spriteTransform ? spriteTransform.Get() : GetTransform();
    sprite->SetRotation(engine::Quaternion::Euler(0.f, 0.f, AngleOfUp(direction)));
}

engine::Vector3 RocketView::CurrentUpVector() const {
    // Has to pick the same transform as RotateSprite, because MoveRocketsSystem blends from this
    // vector and writes the result back there.
    const engine::Transform* sprite = spriteTransform ? spriteTransform.Get() : GetTransform();
    return sprite->Up();
}

void RocketView::StopLaunch() {
    _launch.Kill();
    _launch = {};
}

void RocketView::OnDestroyed() {
    StopLaunch();
    _readyToFly = false;
    if (auto* trail = trailVfx.Get()) trail->Stop(true);
}

}  // namespace Game::Rockets::View
