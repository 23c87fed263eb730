/*
 * Joins the ship's scene parts to its physics body. Calls for the drill, trails, glow, animator
 * and hover are forwarded, and do nothing when that part is gone. SyncBody runs in both the fixed
 * and the late update and decides whether the body or the moving root leads.
 */
#include "Game/Player/View/PlayerView.h"

#include <algorithm>

#include "platform/physics2d/Physics2D.h"

namespace Game::Player::View {

void PlayerView::SetAspect(const std::shared_ptr<::Ecs::MainAspect>& aspect) {
    _aspect = aspect;
    // The drill gets the world only if playerDrillContainer is already set; it is not forwarded
    // again later.
    if (auto* drill = playerDrillContainer.Get()) drill->SetAspect(aspect);
}

void PlayerView::SetEntity(ecs::Entity entity) {
    _entity = entity;
    if (auto* drill = playerDrillContainer.Get()) drill->SetEntity(entity);
}

void PlayerView::ClearForces() {
    rb.SetTotalForce(engine::Vector2::Zero());
    rb.SetLinearVelocity(engine::Vector2::Zero());
    rb.SetAngularVelocity(0.f);
}

// Call this before ClearForces, or zeros are saved. There is one slot, so a second call overwrites
// the first.
void PlayerView::RecordForces() {
    _cachingTotalForce = rb.TotalForce();
    _cachingLinearVelocity = rb.LinearVelocity();
    _cachingAngularVelocity = rb.AngularVelocity();
}

void PlayerView::RestoreForces() {
    rb.SetTotalForce(_cachingTotalForce);
    rb.SetLinearVelocity(_cachingLinearVelocity);
    rb.SetAngularVelocity(_cachingAngularVelocity);
}

void PlayerView::SetPlayerRigidbodyType(engine::BodyType2D type) { rb.SetType(type); }

void PlayerView::NoPhysic(bool state) { rb.SetSimulated(!state); }

void PlayerView::PlayDrillBounceAnimation() {
    if (auto* a = animator.Get()) a->SetBool(PlayParameter, true);
}

void PlayerView::StopDrillBounceAnimation() {
    if (auto* a = animator.Get()) a->SetBool(PlayParameter, false);
}

void PlayerView::ContactAction(bool affected) {
    if (auto* glow = drillGlow.Get()) glow->MakeAction(affected);
}

void PlayerView::SetPlayerLevel(int level) {
    // An empty list has nothing to clamp into.
    if (playerSprites.empty()) return;
    // With six sprites last is 5: level 9 shows sprite 5 and level -1 shows sprite 0.
    const int last = static_cast<int>(playerSprites.size()) - 1;
    if (auto* renderer = bodyRenderer.Get())
        renderer->SetSprite(playerSprites[static_cast<std::size_t>(std::clamp(level, 0, last))]);
}

void PlayerView::SwitchDrill(const std::string& id, int stage) {
    if (auto* drill = playerDrillContainer.Get()) drill->SwitchDrill(id, stage);
}

void PlayerView::SwitchTrail(const std::string& id, int stage) {
    if (auto* trails = playerTrailsContainer.Get()) trails->SwitchTrail(id, stage);
}

void PlayerView::SyncBody() {
    auto* root = movingRoot.Get();
    if (!root || !rb.IsAlive()) return;
    // The body is 2D, so the root's own z is kept.
    const engine::Vector3 at = root->Position();
    if (rb.Simulated()) {
        const engine::Vector2 body = rb.Position();
        root->SetPositionAndRotation({body.x, body.y, at.z},
                                     engine::Quaternion::AngleAxis(rb.Rotation(), engine::Vector3::Forward()));
    } else {
        // Keeps the body's pose current, so that when NoPhysic(false) returns it to the simulation
        // the root is not pulled back to an old place.
        rb.SetPosition({at.x, at.y});
        rb.SetRotation(root->EulerAngles().z);
    }
}

void PlayerView::OnDestroy() {
    // The collider link is dropped while the body still exists.
    drillColliderOwner = {};
    if (rb.IsAlive()) rb.World()->DestroyBody(rb);
}

void PlayerView::Idle(bool state) {
    if (auto* idle = idleAnimation.Get()) idle->SetEnabled(state);
}

}  // namespace Game::Player::View
