/*
 * Builds the object trees behind the block and core prefabs in code and registers the two builders
 * under their resource paths. Both go through one helper, so a core has the same three-level
 * layout as a block and differs in its part type and in getting a sprite here. Register has to run
 * before a load by path can reach these builders.
 */
#include "Game/Planet/View/PlanetViewTemplates.h"

#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/BlockPartDamageView.h"
#include "Game/Blocks/View/CorePart.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace Game::Planet::View {

namespace {

template <class TPart>
TPart* Dress(engine::GameObject& root) {
    auto* part = root.AddComponent<TPart>();
    engine::GameObject* view = engine::GameObject::Create("View");
    view->GetTransform()->SetParent(root.GetTransform(), false);
    auto* damage = view->AddComponent<Blocks::View::BlockPartDamageView>();
    engine::GameObject* sprite = engine::GameObject::Create("Sprite");
    sprite->GetTransform()->SetParent(view->GetTransform(), false);
    damage->mainSprite = sprite->AddComponent<engine::SpriteRenderer>();
    // BuildCore reads the sprite renderer back through this link, so it must be set before the
    // part is returned.
    part->damageView = damage;
    return part;
}

}  // namespace

void PlanetViewTemplates::BuildBlock(engine::GameObject& root) { Dress<Blocks::View::BlockPart>(root); }

void PlanetViewTemplates::BuildCore(engine::GameObject& root) {
    auto* core = Dress<Blocks::View::CorePart>(root);
    // Only the core gets its sprite here; a block leaves its builder with a renderer to which
    // nothing has been assigned.
    core->DamageView()->MainSprite()->SetSprite(engine::SpriteLibrary::Get("blocks/core_t1"));
}

void PlanetViewTemplates::Register() {
    engine::Resources::RegisterPrefab(BlockPath, &PlanetViewTemplates::BuildBlock);
    engine::Resources::RegisterPrefab(CorePath, &PlanetViewTemplates::BuildCore);
}

}  // namespace Game::Planet::View
