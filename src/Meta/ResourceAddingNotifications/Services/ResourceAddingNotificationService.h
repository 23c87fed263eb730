#pragma once

#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <string>

namespace Game::Items::Configs {
class ItemsDatabase;
}

namespace Meta::ResourceAddingNotifications::View {
class IResourceAddingNotificationView;
class IResourceAddingNotificationViewFactory;
}  // namespace Meta::ResourceAddingNotifications::View

namespace Meta::ResourceAddingNotifications::Services {

/// Pops a label for resources added on the global map.
class ResourceAddingNotificationService final {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<View::IResourceAddingNotificationViewFactory>,
                            std::shared_ptr<Game::Items::Configs::ItemsDatabase>>;
    ResourceAddingNotificationService(std::shared_ptr<View::IResourceAddingNotificationViewFactory> factory,
                                      std::shared_ptr<const Game::Items::Configs::ItemsDatabase> items);

    /// `count` of `itemID` at the map point (`showPosition`, 0), the amount abbreviated.
    /// An unknown item shows nothing and its rented view goes straight back.
    void ShowNotificationForceForAsteroid(const std::string& itemID, double count, engine::Vector2 showPosition);

private:
    void Return(View::IResourceAddingNotificationView& view);

    std::shared_ptr<View::IResourceAddingNotificationViewFactory> _factory;
    std::shared_ptr<const Game::Items::Configs::ItemsDatabase> _items;
};

}  // namespace Meta::ResourceAddingNotifications::Services
