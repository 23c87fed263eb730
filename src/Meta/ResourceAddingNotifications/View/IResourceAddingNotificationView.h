#pragma once

#include "platform/math/Vector2.h"

#include <functional>
#include <string>

namespace Meta::ResourceAddingNotifications::View {

/// A world-space label on the global map: a resource icon and an amount that pop in,
/// rise and fade out, then report that they are done.
class IResourceAddingNotificationView {
public:
    virtual ~IResourceAddingNotificationView() = default;
    /// Restarts the animation at (`startPosition`, 0). `onComplete` runs once when it ends,
    /// never after the view was destroyed.
    virtual void Show(const std::string& iconSprite, const std::string& countText, engine::Vector2 startPosition,
                      std::function<void(IResourceAddingNotificationView&)> onComplete) = 0;
    virtual void Hide() = 0;
};

}  // namespace Meta::ResourceAddingNotifications::View
