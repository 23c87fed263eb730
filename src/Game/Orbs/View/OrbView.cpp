/*
 * Runs one orb's life on the ship's circle, from hidden start to return. Setup places it at zero
 * scale with damage off, and ShowAndEnable grows it and then turns damage on. RotateOrbsSystem
 * moves and turns it through the small setters in between. Views are reused, so delayed callbacks
 * check that they still belong to the same life.
 */
#include "Game/Orbs/View/OrbView.h"

#include <cmath>

#include "Game/Orbs/Factories/OrbViewFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenRunner.h"

namespace Game::Orbs::View {

void OrbView::Setup(const SetupOrbData& data) {
    StopAppearance();
    // Held weakly so an orb does not keep its factory alive. If the factory is gone when the orb
    // ends, the object is only deactivated.
    std::weak_ptr<Factories::OrbViewFactory> factory = data.orbFactory;
    Begin(data.vfxService, data.damageBlockCount, [factory](WeaponView& view) {
        if (auto owner = factory.lock())
            owner->Return(static_cast<OrbView*>(&view));
        else
            view.GetGameObject()->SetActive(false);
    });
    if (auto* scale = scaleTransform.Get()) scale->SetLocalScale(engine::Vector3::Zero());
    _rotateAroundTarget = data.target;
    if (auto* target = _rotateAroundTarget.Get()) GetTransform()->SetPosition(target->Position());
    // The radius is an offset along local y; turning its parent by 90 degrees carries (0, r) to
    // (-r, 0).
    if (auto* damage = view.Get()) damage->GetTransform()->SetLocalPosition({0.f, data.radius, 0.f});
    if (auto* root = rotationRoot.Get()) root->SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, data.angle));
    SetDamageActive(false);
}

void OrbView::ShowAndEnable() {
    StopAppearance();
    // The tween step captures a handle, not this, and tests it on every call because the transform
    // may be gone.
    engine::Handle<engine::Transform> scale = scaleTransform;
    auto& runner = tween::TweenRunner::Current();
    tween::Tween grow = runner.FromTo<float>(
        [scale](float s) {
            if (auto* t = scale.Get()) t->SetLocalScale({s, s, s});
        },
        0.f, targetScale, scaleDuration);
    grow.SetEase(scaleEase);
    const engine::Handle<OrbView> orb(this);
    // The life number tells this use of the view from a later one, which the handle alone cannot
    // do.
    const std::uint64_t life = Life();
    _appearance = runner.CreateSequence();
    _appearance.Append(grow);
    // Damage starts only after scaleDuration plus activateDelay.
    _appearance.AppendInterval(activateDelay);
    _appearance.SetLink([orb] { return static_cast<bool>(orb); });
    _appearance.OnComplete([orb, life] {
        OrbView* view = orb.Get();
        // An orb that ended meanwhile, or lives again, is not this appearance's.
        if (!view || !view->IsLife(life)) return;
        view->_appearance = {};
        view->SetDamageActive(true);
    });
}

void OrbView::MoveToNewPos(engine::Vector3 position) { GetTransform()->SetPosition(position); }

void OrbView::Rotate(engine::Quaternion rotation) {
    if (auto* root = rotationRoot.Get()) root->SetLocalRotation(rotation);
    if (auto* sprite = spriteRoot.Get()) {
        // The spin builds on the angle read back: at 90 degrees per second a 0.1 s frame adds 9.
        const float z = sprite->EulerAngles().z + rotationSpeed * engine::Time::DeltaTime();
        sprite->SetRotation(engine::Quaternion::Euler(0.f, 0.f, z));
    }
}

// Falls back to the orb's own transform without a rotation root. The result lies from 0 up to 360,
// so -30 becomes 330.
float OrbView::Angle() const {
    const engine::Transform* root = rotationRoot ? rotationRoot.Get() : GetTransform();
    float angle = std::fmod(root->LocalEulerAngles().z, 360.f);
    if (angle < 0.f) angle += 360.f;
    return angle;
}

void OrbView::StopAppearance() {
    _appearance.Kill();
    _appearance = {};
}

// Killing the sequence first keeps its completion from turning damage on after the end.
void OrbView::OnDestroyed() {
    StopAppearance();
    if (auto* root = rotationRoot.Get()) root->SetLocalRotation(engine::Quaternion::Identity());
}

}  // namespace Game::Orbs::View
