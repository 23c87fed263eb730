/*
 * Provides the star template and assembles the field object that uses it. Register ties BuildStar
 * to StarPath, and CreateStarField looks the template up by the same path, so registration has to
 * come first.
 */
#include "Game/Background/View/StarFieldTemplates.h"

#include "Game/Background/View/StarFieldManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace Game::Background::View {

void StarFieldTemplates::Register() { engine::Resources::RegisterPrefab(StarPath, &StarFieldTemplates::BuildStar); }

void StarFieldTemplates::BuildStar(engine::GameObject& root) {
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::SpriteLibrary::Get(StarSprite));
    sprite->SetSortingLayerName("Background");
}

void StarFieldTemplates::CreateStarField() {
    engine::GameObject* field = engine::GameObject::Create("StarField");
    engine::GameObject* stars = engine::GameObject::Create("Stars");
    stars->GetTransform()->SetParent(field->GetTransform(), false);
    auto* manager = field->AddComponent<StarFieldManager>();
    // New stars are parented to this child of the field, so they follow when the manager moves its
    // own object.
    manager->root = stars->GetTransform();
    manager->starPrefab = engine::Resources::FindPrefab(StarPath);
    // Wide enough that the stars stay around the camera wherever the ship goes near the planet.
    manager->numberOfStars = 320;
    // Positions run from -22 to 22 on both axes; 320 stars over 44 x 44 leave about one per 6
    // square units.
    manager->fieldWidth = 44.f;
    manager->fieldHeight = 44.f;
    manager->parallaxEffect = 0.5f;
}

}  // namespace Game::Background::View
