#pragma once

#include "Meta/ResourceAddingNotifications/View/IResourceAddingNotificationView.h"
#include "UI/Notifications/RisingNotificationView.h"

namespace Meta::ResourceAddingNotifications::View {

/// The pooled label of resources added on the map, placed at the point it is given.
class ResourceAddingNotificationView : public UI::Notifications::RisingNotificationView,
                                       public IResourceAddingNotificationView {
public:
    void Show(const std::string& iconSprite, const std::string& countText, engine::Vector2 startPosition,
              std::function<void(IResourceAddingNotificationView&)> onComplete) override;
    void Hide() override { RisingNotificationView::Hide(); }
};

}  // namespace Meta::ResourceAddingNotifications::View
