#pragma once

#include "Game/Orbs/View/SetupOrbData.h"
#include "Game/Weapons/View/WeaponView.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Game::Orbs::View {

using OrbDamageView = Weapons::View::WeaponDamageView;

/// An orb circling a target at a fixed radius and spinning; blocks it touches spend its
/// budget, and the one that spends the last ends it.
class OrbView final : public Weapons::View::WeaponView {
public:
    OrbView() : WeaponView(FX::VfxId::DestroyOrb) {}

    // Template data. The damage view and the picture hang under rotationRoot.
    engine::Handle<engine::Transform> rotationRoot;
    engine::Handle<engine::Transform> spriteRoot;
    float activateDelay = 0.5f;
    float scaleDuration = 1.f;
    float targetScale = 1.f;
    tween::Ease scaleEase = tween::Ease::Linear;
    float rotationSpeed = 90.f;

    /// Starts a life: shrunk, on the target, the damage view at `radius` on the circle
    /// at `angle`, collider off.
    void Setup(const SetupOrbData& data);
    /// Grows, waits activateDelay, then the collider is on.
    void ShowAndEnable();
    void MoveToNewPos(engine::Vector3 position);
    /// Places the orb on its circle and spins the picture by a frame's worth.
    void Rotate(engine::Quaternion rotation);

    /// The circle angle of rotationRoot, 0 to 360 degrees.
    float Angle() const;
    engine::Transform* RotateAroundTarget() const { return _rotateAroundTarget.Get(); }

protected:
    void OnDestroyed() override;

private:
    void StopAppearance();

    engine::Handle<engine::Transform> _rotateAroundTarget;
    tween::Sequence _appearance;
};

}  // namespace Game::Orbs::View
