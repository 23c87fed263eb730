/*
 * Builds the notification in code: a sized panel, the view, a canvas group and one label. Register
 * ties Build to the prefab path, while BuildUnder runs the same Build on a new child of a given
 * object.
 */
#include "Meta/LockButton/View/LockButtonNotificationViewTemplate.h"

#include "Meta/LockButton/View/LockButtonNotificationView.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Meta::LockButton::View {

using UI::Templates::TemplateParts;

void LockButtonNotificationViewTemplate::Register() {
    engine::Resources::RegisterPrefab(Path, &LockButtonNotificationViewTemplate::Build);
}

void LockButtonNotificationViewTemplate::Build(engine::GameObject& root) {
    auto* rect = engine::ui::RectTransform::Of(&root);
    rect->SetSizeDelta({520.f, 90.f});
    TemplateParts::Panel(*rect, engine::Color{0.05f, 0.06f, 0.12f, 0.9f});
    auto* view = root.AddComponent<LockButtonNotificationView>();
    auto* group = root.AddComponent<engine::ui::CanvasGroup>();
    group->SetAlpha(0.f);
    // A note never takes the tap meant for the button under it.
    group->SetBlocksRaycasts(false);
    // The view reaches its parts only through these two handles; without the group, Show would run
    // its full timing with nothing changing on screen.
    view->Group = group;
    view->descriptionText = TemplateParts::Label(root, "Description", {500.f, 80.f}, 34, "");
}

LockButtonNotificationView* LockButtonNotificationViewTemplate::BuildUnder(engine::GameObject& parent) {
    auto* rect = TemplateParts::Child(parent, "LockNotification", {0.5f, 1.f}, {0.f, 70.f}, {520.f, 90.f});
    // Build sets its own size on this same rect, so the size given there is the one that holds.
    Build(*rect->GetGameObject());
    return rect->GetGameObject()->GetComponent<LockButtonNotificationView>();
}

}  // namespace Meta::LockButton::View
