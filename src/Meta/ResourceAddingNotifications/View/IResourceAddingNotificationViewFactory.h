#pragma once

namespace Meta::ResourceAddingNotifications::View {

class IResourceAddingNotificationView;

/// Rents notification views parented to the global map's root; grows its pool when all
/// are in use.
class IResourceAddingNotificationViewFactory {
public:
    virtual ~IResourceAddingNotificationViewFactory() = default;
    /// Null when no view can be made (no map yet).
    virtual IResourceAddingNotificationView* CreateView() = 0;
    virtual void ReturnViewToPool(IResourceAddingNotificationView* view) = 0;
};

}  // namespace Meta::ResourceAddingNotifications::View
