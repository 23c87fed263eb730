/*
 * Declares the pacing stage between the mining service, which raises an event for each credited
 * item, and the map, which draws it. The container drives it through three interfaces: Initialize
 * subscribes, Tick releases queued entries and Dispose unsubscribes. Queues and last show times
 * are kept in two separate lists, both looked up by planet id.
 */
#pragma once

#include "Meta/IdleResourceMining/Data/IdleResourceMiningResultNotificationViewInfo.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Items::Configs {
// Declarations are enough here, as the header only names these types inside shared pointers; the
// .cpp includes the full ones.
class ItemsDatabase;
}
namespace Meta::IdleResourceMining::Configs {
struct IdleResourceMiningGlobalMapConfig;
}
namespace Meta::Shuttles::Configs {
class ShuttlesConfig;
}

namespace Meta::IdleResourceMining::Services {

class IdleResourceMiningService;
class IIdleResourceMiningNotificationsMap;

/// Queues the mining service's added resources per planet and hands them to the map
/// one at a time per planet, no closer together than the configured delay.
class IdleResourceMiningResultNotificationViewService final : public di::IInitializable,
                                                              public di::IDisposable,
                                                              public di::ITickable {
public:
    using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable, di::ITickable>;
    using Inject =
        di::Args<std::shared_ptr<IdleResourceMiningService>, std::shared_ptr<IIdleResourceMiningNotificationsMap>,
                 std::shared_ptr<Configs::IdleResourceMiningGlobalMapConfig>,
                 std::shared_ptr<Shuttles::Configs::ShuttlesConfig>,
                 std::shared_ptr<Game::Items::Configs::ItemsDatabase>>;
    using Info = Data::IdleResourceMiningResultNotificationViewInfo;
    using Clock = std::function<double()>;

    IdleResourceMiningResultNotificationViewService(std::shared_ptr<IdleResourceMiningService> mining,
                                                    std::shared_ptr<IIdleResourceMiningNotificationsMap> map,
                                                    std::shared_ptr<Configs::IdleResourceMiningGlobalMapConfig> config,
                                                    std::shared_ptr<Shuttles::Configs::ShuttlesConfig> shuttlesConfig,
                                                    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items);

    void Initialize() override;
    void Dispose() override;
    // Shows at most one notification per planet per call, so a low frame rate can stretch the gaps
    // beyond the delay.
    void Tick() override;

    /// Replaces "now" (seconds; the game's real time since start by default).
    void SetClock(Clock clock);
    /// Notifications still waiting for the planet.
    size_t QueuedCount(const std::string& planetId) const;

private:
    // Appends to the planet's queue, creating it on first use; entries leave in the order they
    // came.
    void Enqueue(const Info& info);
    // Passes one entry to the map at once; the delay is Tick's concern.
    void Show(const Info& info);

    // Source of the event behind _addResources; sharing ownership keeps it alive as long as this
    // service.
    std::shared_ptr<IdleResourceMiningService> _mining;
    std::shared_ptr<IIdleResourceMiningNotificationsMap> _map;
    std::shared_ptr<Configs::IdleResourceMiningGlobalMapConfig> _config;
    std::shared_ptr<Shuttles::Configs::ShuttlesConfig> _shuttlesConfig;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> _items;
    // Set by the constructor and never replaced by an empty function, so it can be called
    // unchecked.
    Clock _clock;
    // In the order planets first sent something, like the dictionary they stand for.
    std::vector<std::pair<std::string, std::deque<Info>>> _infoPlanetQueues;
    // In _clock's seconds. A row is added when Tick first finds something queued for the planet,
    // so rows are matched by id, not by their index in the queues.
    std::vector<std::pair<std::string, double>> _lastNotificationShowTimeInSeconds;
    // Declared last and so destroyed first, before the queues its handler writes to.
    core::Subscription _addResources;
};

}  // namespace Meta::IdleResourceMining::Services
