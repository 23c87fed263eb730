#pragma once

#include "Meta/IdleResourceMining/Pools/IdleResourceMiningResultNotificationPool.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace engine {
class Transform;
}

namespace Meta::IdleResourceMining::Factories {

/// Rents mining notifications under a root and takes them back.
class IdleResourceMiningResultNotificationViewFactory final : public di::IInitializable {
public:
    static constexpr int PreloadCount = 15;
    static constexpr int PreloadThreshold = 3;

    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<Pools::IdleResourceMiningResultNotificationPool>>;
    explicit IdleResourceMiningResultNotificationViewFactory(
        std::shared_ptr<Pools::IdleResourceMiningResultNotificationPool> pool);

    /// Starts the warm-up without waiting for it.
    void Initialize() override;
    /// Parented under `root` at its origin.
    View::IdleResourceMiningResultNotificationView* CreateShuttleProgressView(engine::Transform* root);
    void ReturnViewToPool(View::IdleResourceMiningResultNotificationView* view);

private:
    std::shared_ptr<Pools::IdleResourceMiningResultNotificationPool> _pool;
};

}  // namespace Meta::IdleResourceMining::Factories
