#include "Meta/IdleResourceMining/View/IdleResourceMiningResultNotificationViewTemplate.h"

#include "Meta/IdleResourceMining/View/IdleResourceMiningResultNotificationView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextRenderer.h"
#include "platform/engine/Transform.h"

namespace Meta::IdleResourceMining::View {

void IdleResourceMiningResultNotificationViewTemplate::Build(engine::GameObject& root) {
    auto* icon = root.AddComponent<engine::SpriteRenderer>();
    auto* labelObject = engine::GameObject::Create("Count");
    labelObject->GetTransform()->SetParent(root.GetTransform(), false);
    labelObject->GetTransform()->SetLocalPosition({0.6f, 0.f, 0.f});
    auto* label = labelObject->AddComponent<engine::TextRenderer>();
    auto* view = root.AddComponent<IdleResourceMiningResultNotificationView>();
    view->iconRenderer = icon;
    view->countLabel = label;
    view->randomNearStartPositionFrom = {-0.3f, -0.2f, 0.f};
    view->randomNearStartPositionTo = {0.3f, 0.2f, 0.f};
}

}  // namespace Meta::IdleResourceMining::View
