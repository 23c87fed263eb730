/*
 * Adapts the shuttles provider to the receiver interface, so that chest code can grant a shuttle
 * without naming the provider.
 */
#pragma once

#include "Meta/Chests/Services/IChestShuttlesReceiver.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Shuttles::Providers {
// A forward declaration is enough, since the header only holds a shared_ptr; the source file
// includes the full type to call it.
class ShuttlesProvider;
}

namespace Meta::Chests::Services {

/// A chest's shuttle goes to the player's shuttles.
class ShuttlesChestReceiver final : public IChestShuttlesReceiver {
public:
    using Interfaces = di::Interfaces<IChestShuttlesReceiver>;
    using Inject = di::Args<std::shared_ptr<Shuttles::Providers::ShuttlesProvider>>;
    explicit ShuttlesChestReceiver(std::shared_ptr<Shuttles::Providers::ShuttlesProvider> shuttles);

    void AddShuttle(int32_t stars) override;

private:
    std::shared_ptr<Shuttles::Providers::ShuttlesProvider> _shuttles;
};

}  // namespace Meta::Chests::Services
