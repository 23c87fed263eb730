#include "Meta/ResourceAddingNotifications/View/ResourceAddingNotificationViewTemplate.h"

#include "Meta/ResourceAddingNotifications/View/ResourceAddingNotificationView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextRenderer.h"
#include "platform/engine/Transform.h"

namespace Meta::ResourceAddingNotifications::View {

void ResourceAddingNotificationViewTemplate::Build(engine::GameObject& root) {
    auto* icon = root.AddComponent<engine::SpriteRenderer>();
    icon->SetSortingOrder(5);  // over the planets and their strips
    auto* labelObject = engine::GameObject::Create("Count");
    labelObject->GetTransform()->SetParent(root.GetTransform(), false);
    labelObject->GetTransform()->SetLocalPosition({0.6f, 0.f, 0.f});
    auto* label = labelObject->AddComponent<engine::TextRenderer>();
    auto* view = root.AddComponent<ResourceAddingNotificationView>();
    view->spriteRenderer = icon;
    view->countLabel = label;
}

}  // namespace Meta::ResourceAddingNotifications::View
