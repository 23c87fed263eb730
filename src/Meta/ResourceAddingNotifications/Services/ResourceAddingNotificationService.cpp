/*
 * Shows a resource's icon and abbreviated amount in a rented view and gives the view back when its
 * animation ends. Both the finished and the unknown-item path go through Return.
 */
#include "Meta/ResourceAddingNotifications/Services/ResourceAddingNotificationService.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/ResourceAddingNotifications/View/IResourceAddingNotificationView.h"
#include "Meta/ResourceAddingNotifications/View/IResourceAddingNotificationViewFactory.h"
#include "Utils/AbbreviationUtility.h"

#include <stdexcept>

namespace Meta::ResourceAddingNotifications::Services {

ResourceAddingNotificationService::ResourceAddingNotificationService(
    std::shared_ptr<View::IResourceAddingNotificationViewFactory> factory,
    std::shared_ptr<const Game::Items::Configs::ItemsDatabase> items)
    : _factory(std::move(factory)), _items(std::move(items)) {
    // Only the factory is required; a null item database is accepted and makes every item unknown.
    if (!_factory) throw std::invalid_argument("ResourceAddingNotificationService needs the view factory");
}

void ResourceAddingNotificationService::ShowNotificationForceForAsteroid(const std::string& itemID, double count,
                                                                         engine::Vector2 showPosition) {
    // The view is rented before the item lookup, so the unknown-item exit has to return it.
    auto* view = _factory->CreateView();
    if (!view) return;
    const auto item = _items ? _items->GetItem(itemID) : nullptr;
    if (!item) {
        Return(*view);
        return;
    }
    // The callback captures this, so the service must still exist when the animation ends.
    view->Show(item->Icon(), Utils::AbbreviationUtility::AbbreviateNumber(count), showPosition,
               [this](View::IResourceAddingNotificationView& shown) { Return(shown); });
}

void ResourceAddingNotificationService::Return(View::IResourceAddingNotificationView& view) {
    // Hidden first, so the pool gets back a view that is no longer showing.
    view.Hide();
    _factory->ReturnViewToPool(&view);
}

}  // namespace Meta::ResourceAddingNotifications::Services
