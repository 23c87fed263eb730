/*
 * Builds the map marker in code: a sprite renderer, a scale and the marker component.
 */
#include "Meta/Shuttles/View/ShuttleProgressViewTemplate.h"

#include "Meta/Shuttles/View/ShuttleProgressView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace Meta::Shuttles::View {

void ShuttleProgressViewTemplate::Build(engine::GameObject& root) {
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::SpriteLibrary::Get(Sprite));
    // Shrinks width and height equally, to 35 percent, so the sprite keeps its proportions.
    root.GetTransform()->SetLocalScale({0.35f, 0.35f, 1.f});
    // This component makes the object poolable, since it derives from the pool's base type.
    root.AddComponent<ShuttleProgressView>();
}

}  // namespace Meta::Shuttles::View
