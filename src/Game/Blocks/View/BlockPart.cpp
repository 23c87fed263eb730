/*
 * Carries a planet block from contact to damage. AttachCollider subscribes to contacts; each is
 * resolved to a game object, classified by BlockHitters and recorded as a hit component on the
 * block's entity, and Damage and Kill later show the outcome. The run world is held weakly and the
 * entity is packed, so a hit that comes after either has gone is dropped. Initialize must precede
 * SetEntity, which packs the id with that world, and ResetForPool cuts the link again.
 */
#include "Game/Blocks/View/BlockPart.h"

#include <algorithm>
#include <cmath>

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Ecs/Utils/RaycastBlocksUtility.h"
#include "Game/Blocks/View/BlockHitters.h"
#include "Game/Blocks/View/ColliderOwners.h"
#include "Game/Damage/Ecs/Components/HitByModule.h"
#include "Game/Damage/Ecs/Components/HitByPlayer.h"
#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/Orbs/View/OrbView.h"
#include "Game/Rockets/View/RocketView.h"
#include "GameLogs/BlockDebugLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Physics2D.h"

namespace Game::Blocks::View {

BlockPart::~BlockPart() = default;

void BlockPart::AttachCollider(engine::Physics2D& physics) {
    if (_collider.IsAlive()) return;
    engine::Collider2DDef def = engine::Collider2DDef::Box({collidesSizeCoef, collidesSizeCoef});
    def.layer = ColliderLayer;
    def.role = ColliderRole();
    // FromCollider reads this pointer back, so the collider must not outlive the part; OnDestroy
    // detaches it.
    def.userPointer = this;
    _collider = physics.CreateSceneryCollider(def);
    _contacts = _collider.OnContactBegin([this](const engine::Collision2D& collision) { Interact(collision); });
    // A position far from any real one makes the next sync set the pose. Without it, a collider
    // attached again at an unchanged place would be skipped as already synced.
    _syncedPosition = {1e30f, 1e30f};
    SyncCollider();
}

BlockPart* BlockPart::FromCollider(const engine::Collider2D& collider) {
    // The layer is tested before the cast below, which cannot check the type by itself.
    if (!collider.IsAlive() || collider.Layer() != ColliderLayer) return nullptr;
    auto* part = static_cast<BlockPart*>(collider.UserPointer());
    // The pointer is only trusted while this collider is still the part's own one.
    if (!part || !(part->_collider == collider) || part->IsDestroying()) return nullptr;
    return part;
}

void BlockPart::SyncCollider() {
    if (!_collider.IsAlive()) return;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 position = transform->Position();
    const float angle = transform->EulerAngles().z;
    const engine::Vector2 at{position.x, position.y};
    // Exact comparison is enough, since an unmoved transform yields the same values; still blocks
    // then cost no pose update.
    if (at.x == _syncedPosition.x && at.y == _syncedPosition.y && angle == _syncedAngle) return;
    _collider.SetPose(at, angle);
    _syncedPosition = at;
    _syncedAngle = angle;
}

void BlockPart::Awake() {}

// Captures the starting size and contact point on the first enable only. A block enabled again
// later keeps them, even if it was rescaled in between.
void BlockPart::OnEnable() {
    if (!_firstEnable) return;
    _firstEnable = false;
    _contactPoint = GetTransform()->Position();
    _targetSize = GetTransform()->LocalScale().x;
}

void BlockPart::OnDestroy() {
    engine::Transform* parent = GetTransform()->Parent();
    GameLogs::GameDebug::Log<GameLogs::BlockDebugLogs>("Destroy Block Part Root!: " +
                                                       (parent ? parent->GetGameObject()->Name() : std::string()));
    DetachCollider();
}

// The subscription goes first, so destroying the collider cannot call back into this part. The
// emptied handle lets AttachCollider make a new collider, and a second detach finds nothing to
// destroy.
void BlockPart::DetachCollider() {
    _contacts.Reset();
    if (_collider.IsAlive()) _collider.World()->DestroyCollider(_collider);
    _collider = {};
}

void BlockPart::Initialize(std::shared_ptr<::Ecs::MainAspect> aspect,
                           std::shared_ptr<const ::Ecs::ConfigsContainerForEcs> configs) {
    _aspect = aspect;
    _configs = configs;
}

void BlockPart::SetEntity(ecs::Entity id) {
    _entity = id;
    // Cleared before the checks, so a missing world or a dead id cannot leave the previous
    // entity's pack in place.
    _packedEntity = {};
    auto aspect = _aspect.lock();
    if (aspect && aspect->GetWorld() && aspect->GetWorld()->IsAlive(id))
        _packedEntity = aspect->GetWorld()->PackEntity(id);
}

bool BlockPart::TryGetLiveEntity(ecs::Entity& entity) const {
    if (_isDead || IsDestroying()) return false;
    auto aspect = _aspect.lock();
    if (!aspect || !aspect->GetWorld() || aspect->GetWorld()->IsDestroyed()) return false;
    // Asks the packed entity, not _entity, because the raw id may have been re-used by another
    // entity.
    return _packedEntity.Unpack(*aspect->GetWorld(), entity);
}

// Only the run links and the dead flag are reset; collider, neighbours and sprite are not touched
// here.
void BlockPart::ResetForPool() {
    _aspect.reset();
    _configs.reset();
    _entity = ecs::NullEntity;
    _packedEntity = {};
    _isDead = false;
}

// The damage view is optional here and in the setters below: without one, the view part of the
// call is skipped.
void BlockPart::SetDamageEffectConfig(std::shared_ptr<const Configs::BlockDamageEffectsConfig> config) {
    if (BlockPartDamageView* view = damageView.Get()) view->SetDamageEffectConfig(std::move(config));
}

void BlockPart::SetMaterial(std::shared_ptr<engine::Material> material, const Configs::BlockConfig& config) {
    if (BlockPartDamageView* view = damageView.Get()) view->SetMaterial(std::move(material), config);
}

void BlockPart::SetupSizeOnCreation(float blockScale, float colliderSize, const Configs::BlockConfig& config) {
    // With the default coefficient of 0.9, a colliderSize of 2 gives a box of side 1.8, a little
    // smaller than the block's cell.
    const float side = colliderSize * collidesSizeCoef;
    _collider.SetBoxSize({side, side});
    if (BlockPartDamageView* view = damageView.Get()) view->SetSpriteSize(blockScale, config);
}

void BlockPart::SetBlockSprite(std::shared_ptr<engine::Sprite> sprite, bool preview) {
    if (BlockPartDamageView* view = damageView.Get()) view->SetBlockSprite(std::move(sprite), preview);
    // The planet places the block before dressing its sprite: the collider follows here.
    SyncCollider();
}

// The dead flag is set before the event is raised, so listeners already see a dead block, and
// TryGetLiveEntity refuses contacts still to be handled.
void BlockPart::Kill(const Configs::BlockConfig&) {
    _collider.SetEnabled(false);
    if (BlockPartDamageView* view = damageView.Get()) view->DisableSprite();
    _isDead = true;
    BlockDestroyed.Raise(*this);
}

void BlockPart::Damage(float hpPart, int stageIndex) {
    // Left and right neighbours show their own side; upper and lower ones the facing side.
    if (BlockPart* left = LeftNeighbor.Get()) left->EnableLeftMask();
    if (BlockPart* right = RightNeighbor.Get()) right->EnableRightMask();
    for (const auto& upper : UpperNeighbors)
        if (upper) upper->EnableBottomMask();
    for (const auto& lower : LowerNeighbors)
        if (lower) lower->EnableTopMask();
    if (BlockPartDamageView* view = damageView.Get()) view->UpdateMaterialPropertyView(hpPart, stageIndex);
}

// Drops the handles only; the NeighborData fields keep their values.
void BlockPart::ResetNeighbors() {
    LeftNeighbor.Reset();
    RightNeighbor.Reset();
    UpperNeighbors.clear();
    LowerNeighbors.clear();
}

void BlockPart::EnableLeftMask() {
    if (BlockPartDamageView* view = damageView.Get()) view->EnableLeftSideMask();
}
void BlockPart::EnableRightMask() {
    if (BlockPartDamageView* view = damageView.Get()) view->EnableRightSideMask();
}
void BlockPart::EnableTopMask() {
    if (BlockPartDamageView* view = damageView.Get()) view->EnableTopSideMask();
}
void BlockPart::EnableBottomMask() {
    if (BlockPartDamageView* view = damageView.Get()) view->EnableBottomSideMask();
}

// Gives 0 when there is no damage view.
float BlockPart::ViewScale() const {
    BlockPartDamageView* view = damageView.Get();
    return view ? view->ViewScale() : 0.f;
}

engine::Rect BlockPart::GetBounds() const {
    BlockPartDamageView* view = damageView.Get();
    engine::SpriteRenderer* sprite = view ? view->MainSprite() : nullptr;
    if (!sprite) {
        const engine::Vector3 at = GetTransform()->Position();
        return {at.x, at.y, 0.f, 0.f};
    }
    // The box of the sprite's quad, or its place when it draws nothing.
    engine::Rect box;
    sprite->WorldBounds(box);
    return box;
}

// Hits -------------------------------------------------------------------------------

void BlockPart::Interact(const engine::Collision2D& collision) {
    // A contact buffered for a collider this block no longer owns is not about it.
    if (!(collision.collider == _collider)) return;
    engine::GameObject* other = ColliderOwners::Find(collision.other);
    if (!other) return;
    Interact(*other, collision.point);
}

// Tests the entity of the block passed in, not of this one, because a rocket also marks nearby
// blocks whose entity may be gone.
void BlockPart::MarkHit(BlockPart& block, bool byPlayer) const {
    ecs::Entity entity = ecs::NullEntity;
    if (!block.TryGetLiveEntity(entity)) return;
    auto aspect = block.Aspect();
    if (byPlayer)
        aspect->HitByPlayer.Ensure(entity);
    else
        aspect->HitByModule.Ensure(entity);
}

void BlockPart::Interact(engine::GameObject& other, engine::Vector2 point) {
    ecs::Entity entity = ecs::NullEntity;
    // Tested before the switch, so a dead or unbound block does not use up the budget of an orb or
    // rocket.
    if (!TryGetLiveEntity(entity)) return;
    switch (BlockHitters::KindOf(other)) {
        case BlockHitters::Kind::Drill:
            MarkHit(*this, true);
            RecordContact(point);
            break;
        case BlockHitters::Kind::Orb: {
            auto* orb = other.GetComponent<Orbs::View::OrbView>();
            // An orb that already ended (earlier in this step's contacts) is not touched again.
            if (!orb->IsAlive()) break;
            // If each decrease takes one, a budget of 3 becomes 2 and the orb flies on, while a
            // budget of 1 marks this block, reaches 0 and ends the orb below.
            if (orb->DamageBlockCount() > 0) {
                orb->DecreaseDamageBlockCount();
                MarkHit(*this, false);
                RecordContact(point);
            }
            // Exactly 0: a negative budget never runs out.
            if (orb->DamageBlockCount() == 0) orb->DestroyWithVfx();
            break;
        }
        case BlockHitters::Kind::Rocket: {
            auto* rocket = other.GetComponent<Rockets::View::RocketView>();
            if (!rocket->IsAlive()) break;
            const int count = rocket->DamageBlockCount();
            // If each decrease takes one, a count of 3 spends one on this block and two on nearby
            // ones, then the loop breaks. With fewer blocks in reach the rest is lost, as the
            // rocket ends anyway. A count of 0 or less matches neither branch.
            if (count >= 2) {
                rocket->DecreaseDamageBlockCount();
                MarkHit(*this, false);
                RecordContact(point);
                for (BlockPart* nearby : NearestBlocks(*rocket->GetTransform(), rocket->ExplosionRadius())) {
                    if (rocket->DamageBlockCount() <= 0) break;
                    // The search can return this block too; it has already been marked and paid
                    // for, so it must not use a second hit.
                    if (nearby == this) continue;
                    rocket->DecreaseDamageBlockCount();
                    MarkHit(*nearby, false);
                }
                // Ends the rocket after the loop, which still reads its remaining count.
                rocket->DestroyWithVfx();
            } else if (count == 1) {
                // The last single hit has no blast: only the touched block is marked.
                rocket->DecreaseDamageBlockCount();
                rocket->DestroyWithVfx();
                MarkHit(*this, false);
            }
            break;
        }
        // A ray has no budget, so contacts with a live block are marked without a count.
        case BlockHitters::Kind::LaserRay:
            MarkHit(*this, false);
            RecordContact(point);
            break;
        case BlockHitters::Kind::None:
            break;
    }
}

std::vector<BlockPart*> BlockPart::NearestBlocks(const engine::Transform& origin, float radius) const {
    // Without a live collider there is no physics world to search, so a rocket then marks only the
    // block it touched.
    if (!_collider.IsAlive() || radius <= 0.f) return {};
    // FromCollider acts as the filter, giving null for colliders that are not the current one of a
    // block.
    return ::Ecs::Utils::RaycastBlocksUtility::GetNearestBlocks<BlockPart>(
        *_collider.World(), origin, radius, [](const engine::Collider2D& collider) { return FromCollider(collider); });
}

}  // namespace Game::Blocks::View
