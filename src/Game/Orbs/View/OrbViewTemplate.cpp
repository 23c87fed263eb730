/*
 * Builds the orb prefab as a chain of nested objects and registers that builder under the
 * template's path. Each object has one role: the outer one turns the circle, the next holds the
 * damage view, the third grows and the innermost draws the sprite.
 */
#include "Game/Orbs/View/OrbViewTemplate.h"

#include <string>

#include "Game/Orbs/View/OrbView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game::Orbs::View {

namespace {

// Above the blocks and the ship.
constexpr int kSortingOrder = 6;

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    auto* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

}  // namespace

void OrbViewTemplate::Register() { engine::Resources::RegisterPrefab(Path, &OrbViewTemplate::Build); }

void OrbViewTemplate::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<OrbView>();
    auto& rotation = *Child(root, "RotationRoot");
    view->rotationRoot = rotation.GetTransform();
    auto& damage = *Child(rotation, "DamageView");
    view->view = damage.AddComponent<OrbDamageView>();
    view->view->radius = 0.22f;
    // The orb grows where it stands on its circle.
    auto& scale = *Child(damage, "ScaleRoot");
    // The scale object hangs under the damage object, so growing it resizes the picture without
    // touching the damage object's own transform.
    view->scaleTransform = scale.GetTransform();
    auto& sprite = *Child(scale, "SpriteRoot");
    view->spriteRoot = sprite.GetTransform();
    auto* renderer = sprite.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::SpriteLibrary::Get("orb/body"));
    renderer->SetSortingOrder(kSortingOrder);
}

}  // namespace Game::Orbs::View
