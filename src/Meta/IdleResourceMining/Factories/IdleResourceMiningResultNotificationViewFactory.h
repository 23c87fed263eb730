/*
 * Gives the general rising-notification factory the names and types of the mining views; its
 * methods forward to the base, which receives the pool. `Initialize` starts the warm-up, views go
 * out through `CreateShuttleProgressView`, and each has to come back through `ReturnViewToPool`
 * before it can be reused.
 */
#pragma once

#include "Meta/IdleResourceMining/Pools/IdleResourceMiningResultNotificationPool.h"
#include "UI/Notifications/RisingNotificationViewFactory.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace engine {
class Transform;
}

namespace Meta::IdleResourceMining::Factories {

/// Rents mining notifications under a root and takes them back.
class IdleResourceMiningResultNotificationViewFactory final
    : public di::IInitializable,
      private UI::Notifications::RisingNotificationViewFactory<View::IdleResourceMiningResultNotificationView,
                                                               Pools::IdleResourceMiningResultNotificationPool> {
public:
    // This and the threshold below are passed to the base constructor, so the warm-up is tuned
    // here.
    static constexpr int PreloadCount = 15;
    static constexpr int PreloadThreshold = 3;

    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<Pools::IdleResourceMiningResultNotificationPool>>;
    // The base is inherited privately, so outside code reaches `WarmUp`, `RentUnder` and `Return`
    // only through the methods below.
    explicit IdleResourceMiningResultNotificationViewFactory(
        std::shared_ptr<Pools::IdleResourceMiningResultNotificationPool> pool)
        : RisingNotificationViewFactory(std::move(pool), PreloadCount, PreloadThreshold,
                                        "IdleResourceMiningResultNotificationViewFactory") {}

    /// Starts the warm-up without waiting for it.
    void Initialize() override { WarmUp(); }
    /// Parented under `root` at its origin.
    View::IdleResourceMiningResultNotificationView* CreateShuttleProgressView(engine::Transform* root) {
        // `GlobalMapIdleResourceMiningNotificationsMap` takes a null result to mean that nothing
        // can be shown.
        return RentUnder(root);
    }
    // Called from the callback given to the view's `Show`, after the view has been hidden.
    void ReturnViewToPool(View::IdleResourceMiningResultNotificationView* view) { Return(view); }
};

}  // namespace Meta::IdleResourceMining::Factories
