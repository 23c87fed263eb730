/*
 * Passes the prefab's root on to the builder of RisingNotificationView, with
 * ResourceAddingNotificationView as the template argument, and adds nothing of its own.
 */
#include "Meta/ResourceAddingNotifications/View/ResourceAddingNotificationViewTemplate.h"

#include "Meta/ResourceAddingNotifications/View/ResourceAddingNotificationView.h"
#include "platform/engine/GameObject.h"

namespace Meta::ResourceAddingNotifications::View {

void ResourceAddingNotificationViewTemplate::Build(engine::GameObject& root) {
    UI::Notifications::RisingNotificationView::Build<ResourceAddingNotificationView>(root);
}

}  // namespace Meta::ResourceAddingNotifications::View
