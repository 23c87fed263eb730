/*
 * Declares the factory that connects the notification pool to the global map. The container sees
 * it through two interfaces: one starts the warm-up, the other rents and returns views. Private
 * inheritance keeps the base's renting and returning methods out of callers' reach.
 */
#pragma once

#include "Meta/ResourceAddingNotifications/Pools/ResourceAddingNotificationPool.h"
#include "Meta/ResourceAddingNotifications/View/IResourceAddingNotificationViewFactory.h"
#include "UI/Notifications/RisingNotificationViewFactory.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::GlobalMap::Services {
// A forward declaration is enough here, as the header only holds a shared pointer to the service.
class IGlobalMapService;
}

namespace Meta::ResourceAddingNotifications::Factories {

/// Rents notifications under the global map's root and takes them back.
class ResourceAddingNotificationViewFactory final
    : public di::IInitializable,
      public View::IResourceAddingNotificationViewFactory,
      private UI::Notifications::RisingNotificationViewFactory<View::ResourceAddingNotificationView,
                                                               Pools::ResourceAddingNotificationPool> {
public:
    // Both constants go to the base class constructor, which receives them together with the pool.
    static constexpr int PreloadCount = 4;
    static constexpr int PreloadThreshold = 1;

    using Interfaces = di::Interfaces<di::IInitializable, View::IResourceAddingNotificationViewFactory>;
    using Inject = di::Args<std::shared_ptr<Pools::ResourceAddingNotificationPool>,
                            std::shared_ptr<GlobalMap::Services::IGlobalMapService>>;
    // The parameters follow the types listed in Inject, in the same order, so change both
    // together. Throws std::invalid_argument when globalMap is null.
    ResourceAddingNotificationViewFactory(std::shared_ptr<Pools::ResourceAddingNotificationPool> pool,
                                          std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap);

    /// Starts the warm-up, one view a frame, without waiting for it.
    void Initialize() override { WarmUp(); }
    /// Null while the map is not built.
    View::IResourceAddingNotificationView* CreateView() override;
    void ReturnViewToPool(View::IResourceAddingNotificationView* view) override;

private:
    // Never null once construction has succeeded.
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> _globalMap;
};

}  // namespace Meta::ResourceAddingNotifications::Factories
