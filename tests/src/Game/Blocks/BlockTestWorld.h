#pragma once

#include <memory>
#include <string>

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Configs/BlockDamageEffectsConfig.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/BlockPartDamageView.h"
#include "Game/Damage/Ecs/Components/HitByModule.h"
#include "Game/Damage/Ecs/Components/HitByPlayer.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Physics2D.h"

namespace BlockTests {

/// Dresses `root` as a block view: part on the root, damage view on a child, sprite below it.
inline Game::Blocks::View::BlockPart* BuildBlock(engine::GameObject& root) {
    auto* part = root.AddComponent<Game::Blocks::View::BlockPart>();
    engine::GameObject* view = engine::GameObject::Create("View");
    view->GetTransform()->SetParent(root.GetTransform(), false);
    auto* damage = view->AddComponent<Game::Blocks::View::BlockPartDamageView>();
    engine::GameObject* sprite = engine::GameObject::Create("Sprite");
    sprite->GetTransform()->SetParent(view->GetTransform(), false);
    damage->mainSprite = sprite->AddComponent<engine::SpriteRenderer>();
    part->damageView = damage;
    return part;
}

inline std::shared_ptr<engine::Prefab> BlockTemplate(std::string path = "blocks/test_block") {
    return std::make_shared<engine::Prefab>(std::move(path), [](engine::GameObject& root) { BuildBlock(root); });
}

/// A run world, a physics world and blocks that live in both.
struct BlockTestWorld {
    std::shared_ptr<Ecs::MainAspect> aspect = std::make_shared<Ecs::MainAspect>();
    std::shared_ptr<ecs::World> world = std::make_shared<ecs::World>(aspect);
    engine::Physics2D physics{{0.f, 0.f}};

    /// A block at `at` with a collider and an entity of the run world.
    Game::Blocks::View::BlockPart* Block(engine::Vector2 at = {}, std::string name = "Block") {
        engine::GameObject* root = engine::GameObject::Create(std::move(name));
        auto* part = BuildBlock(*root);
        root->GetTransform()->SetPosition({at.x, at.y, 0.f});
        part->AttachCollider(physics);
        part->Initialize(aspect, nullptr);
        const ecs::Entity entity = world->NewEntity();
        aspect->Block.Add(entity).Reference = part;
        part->SetEntity(entity);
        return part;
    }

    bool HitByPlayer(const Game::Blocks::View::BlockPart& part) const {
        return world->IsAlive(part.Entity()) && aspect->HitByPlayer.Has(part.Entity());
    }
    bool HitByModule(const Game::Blocks::View::BlockPart& part) const {
        return world->IsAlive(part.Entity()) && aspect->HitByModule.Has(part.Entity());
    }
};

/// A shader value as the block's renderer holds it; -1 when never written.
inline float Value(const Game::Blocks::View::BlockPart& part, const char* name) {
    const engine::MaterialPropertyBlock* block = part.DamageView()->MainSprite()->PropertyBlock();
    return block ? block->GetFloat(name, -1.f) : -1.f;
}

}  // namespace BlockTests
