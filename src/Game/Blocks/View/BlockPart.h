#pragma once

#include <memory>
#include <vector>

#include "Ecs/Utils/Layers.h"
#include "Game/Blocks/View/BlockPartDamageView.h"
#include "Game/Blocks/View/IDamageable.h"
#include "Game/Blocks/View/IHealthOwner.h"
#include "Game/Planet/Data/NeighborData.h"
#include "platform/core/Event.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/PackedEntity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Contact2D.h"

namespace Ecs {
class MainAspect;
class ConfigsContainerForEcs;
}  // namespace Ecs

namespace engine {
class Physics2D;
}  // namespace engine

namespace Game::Blocks::View {

/// A planet block: a box collider on the shared scenery body and a damage view. It
/// turns hits by the drill, orbs, rockets and laser rays into hit components of its
/// entity, and the damage systems call it back to show damage and to kill it.
/// The collider stays while the block lives, seen or not: a still collider costs the
/// physics step nothing, while making and dropping colliders at the view's edge costs
/// frames, and a ship that ran ahead of the camera would fly through blocks and find
/// colliders made around it.
class BlockPart : public engine::Component, public IDamageable, public IHealthOwner {
public:
    /// Physics layer of the planet's blocks.
    static constexpr int ColliderLayer = ::Ecs::Utils::Layers::Planet;
    /// Collider roles, so contacts and queries can tell blocks from the core.
    static constexpr int BlockColliderRole = 1;
    static constexpr int CoreColliderRole = 2;

    /// Template data.
    float collidesSizeCoef = 0.9f;
    engine::Handle<BlockPartDamageView> damageView;

    /// Raised by Kill with this part.
    core::Event<BlockPart&> BlockDestroyed;

    BlockPart() = default;
    ~BlockPart() override;

    /// Puts the block's box collider into `physics`, once; until then it cannot be hit.
    void AttachCollider(engine::Physics2D& physics);
    /// Takes the collider out of its physics world now (before that world goes away).
    void DetachCollider();

    virtual void Initialize(std::shared_ptr<::Ecs::MainAspect> aspect,
                            std::shared_ptr<const ::Ecs::ConfigsContainerForEcs> configs);
    virtual void SetDamageEffectConfig(std::shared_ptr<const Configs::BlockDamageEffectsConfig> config);
    void Kill(const Configs::BlockConfig& config) override;
    void Damage(float hpPart, int stageIndex) override;

    /// The entity of this block in the world given to Initialize.
    void SetEntity(ecs::Entity id);
    void SetMaterial(std::shared_ptr<engine::Material> material, const Configs::BlockConfig& config);
    /// Collider of `colliderSize` × collidesSizeCoef; the sprite sized by `blockScale`.
    void SetupSizeOnCreation(float blockScale, float colliderSize, const Configs::BlockConfig& config);
    void SetBlockSprite(std::shared_ptr<engine::Sprite> sprite, bool preview);
    void ResetNeighbors();
    void EnableLeftMask();
    void EnableRightMask();
    void EnableTopMask();
    void EnableBottomMask();
    /// World box of the main sprite as last placed (empty at the block's place without one).
    engine::Rect GetBounds() const;

    /// A contact of this block's collider: finds what touched it and marks the hit.
    void Interact(const engine::Collision2D& collision);
    /// Marks the hit by `other` (a drill, orb, rocket or laser ray) at `point`.
    /// Ignored when the block is dead or its entity is gone or was re-used.
    void Interact(engine::GameObject& other, engine::Vector2 point);

    /// Moves the collider to where the block now is (the physics world does not follow
    /// transforms by itself).
    void SyncCollider();
    /// Forgets the entity, the run world and the dead flag: the block goes back to a pool.
    void ResetForPool();

    /// Role of this part's collider.
    virtual int ColliderRole() const { return BlockColliderRole; }

    /// The live block behind a planet collider, or null.
    static BlockPart* FromCollider(const engine::Collider2D& collider);

    float TargetSize() const { return _targetSize; }
    bool IsDead() const { return _isDead; }
    float ViewScale() const;
    ecs::Entity Entity() const { return _entity; }
    engine::Vector3 ContactPoint() const { return _contactPoint; }
    engine::Collider2D Collider() const { return _collider; }
    BlockPartDamageView* DamageView() const { return damageView.Get(); }
    engine::Transform* PartTransform() const { return GetTransform(); }
    engine::GameObject* GO() const { return GetGameObject(); }

    engine::Handle<BlockPart> LeftNeighbor;
    engine::Handle<BlockPart> RightNeighbor;
    std::vector<engine::Handle<BlockPart>> UpperNeighbors;
    std::vector<engine::Handle<BlockPart>> LowerNeighbors;
    Planet::Data::NeighborData LeftNeighborData;
    Planet::Data::NeighborData RightNeighborData;
    std::vector<Planet::Data::NeighborData> UpperNeighborData;
    std::vector<Planet::Data::NeighborData> LowerNeighborData;
    /// Read and written by the glare service; cleared by the pool.
    bool IsAnimating = false;
    bool WasAnimated = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The entity while this block is alive in a live run world.
    bool TryGetLiveEntity(ecs::Entity& entity) const;
    std::shared_ptr<::Ecs::MainAspect> Aspect() const { return _aspect.lock(); }

private:
    void MarkHit(BlockPart& block, bool byPlayer) const;
    void RecordContact(engine::Vector2 point) { _contactPoint = {point.x, point.y, 0.f}; }
    std::vector<BlockPart*> NearestBlocks(const engine::Transform& origin, float radius) const;

    engine::Collider2D _collider;
    core::Subscription _contacts;
    std::weak_ptr<::Ecs::MainAspect> _aspect;
    std::weak_ptr<const ::Ecs::ConfigsContainerForEcs> _configs;
    ecs::Entity _entity = ecs::NullEntity;
    ecs::PackedEntity _packedEntity;
    float _targetSize = 1.f;
    bool _isDead = false;
    bool _firstEnable = true;
    engine::Vector3 _contactPoint;
    engine::Vector2 _syncedPosition{1e30f, 1e30f};
    float _syncedAngle = 0.f;
};

}  // namespace Game::Blocks::View
