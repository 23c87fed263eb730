/*
 * Spreads bursts of credited resources over time so that one planet's notifications do not pile
 * up. The mining service's event fills a queue per planet through Enqueue, and Tick takes at most
 * one entry from each queue per call, once the delay since that planet's last one has passed. Show
 * then looks up the icon and start position and passes them to the map. Initialize must run before
 * anything is queued, and Dispose ends the flow.
 */
#include "Meta/IdleResourceMining/Services/IdleResourceMiningResultNotificationViewService.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningGlobalMapConfig.h"
#include "Meta/IdleResourceMining/Services/IIdleResourceMiningNotificationsMap.h"
#include "Meta/IdleResourceMining/Services/IdleResourceMiningService.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "platform/engine/Time.h"

#include <stdexcept>

namespace Meta::IdleResourceMining::Services {

IdleResourceMiningResultNotificationViewService::IdleResourceMiningResultNotificationViewService(
    std::shared_ptr<IdleResourceMiningService> mining, std::shared_ptr<IIdleResourceMiningNotificationsMap> map,
    std::shared_ptr<Configs::IdleResourceMiningGlobalMapConfig> config,
    std::shared_ptr<Shuttles::Configs::ShuttlesConfig> shuttlesConfig,
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items)
    : _mining(std::move(mining)), _map(std::move(map)), _config(std::move(config)),
      _shuttlesConfig(std::move(shuttlesConfig)), _items(std::move(items)),
      // The trusted clock counts whole seconds; the delay between notifications is shorter.
      _clock([] { return engine::Time::RealtimeSinceStartup(); }) {
    // The members are checked, not the parameters, which have been moved from by now.
    if (!_mining || !_map || !_config || !_shuttlesConfig || !_items)
        throw std::invalid_argument("IdleResourceMiningResultNotificationViewService is missing a dependency");
}

void IdleResourceMiningResultNotificationViewService::Initialize() {
    // The handler captures this, so the subscription has to end before the service does; Dispose
    // resets it.
    _addResources = _mining->OnAddResources().Subscribe([this](const Info& info) { Enqueue(info); });
}

void IdleResourceMiningResultNotificationViewService::Dispose() { _addResources.Reset(); }

void IdleResourceMiningResultNotificationViewService::SetClock(Clock clock) {
    // An empty function is ignored, because Tick calls the clock without a check.
    if (clock) _clock = std::move(clock);
}

size_t IdleResourceMiningResultNotificationViewService::QueuedCount(const std::string& planetId) const {
    for (const auto& [id, queue] : _infoPlanetQueues)
        if (id == planetId) return queue.size();
    return 0;
}

void IdleResourceMiningResultNotificationViewService::Enqueue(const Info& info) {
    for (auto& [id, queue] : _infoPlanetQueues)
        if (id == info.PlanetId) {
            queue.push_back(info);
            return;
        }
    // The first notification of a planet opens its queue. Emptied queues stay in the list, so a
    // planet keeps its place and has one entry.
    _infoPlanetQueues.emplace_back(info.PlanetId, std::deque<Info>{info});
}

void IdleResourceMiningResultNotificationViewService::Tick() {
    // Read once, so that all planets are measured against the same moment.
    const double now = _clock();
    // By index: showing may reach code that queues for a new planet.
    for (size_t i = 0; i < _infoPlanetQueues.size(); ++i) {
        const std::string planetId = _infoPlanetQueues[i].first;
        auto& queue = _infoPlanetQueues[i].second;
        if (queue.empty()) continue;
        double* last = nullptr;
        for (auto& entry : _lastNotificationShowTimeInSeconds)
            if (entry.first == planetId) last = &entry.second;
        // A new planet starts at 0, so its first notification waits only until the clock itself
        // exceeds the delay.
        if (!last) last = &_lastNotificationShowTimeInSeconds.emplace_back(planetId, 0.0).second;
        // The comparison is strict: with a delay of 0.5 and a last show at 10.0, a Tick at 10.5
        // still waits and one at 10.6 shows.
        if (!(now - *last > _config->delayInSecondsShowNotificationsToOnePlanet)) continue;
        // Taken out of the queue before Show, which may grow the list and leave the queue
        // reference dangling.
        const Info info = std::move(queue.front());
        queue.pop_front();
        *last = now;
        Show(info);
    }
}

void IdleResourceMiningResultNotificationViewService::Show(const Info& info) {
    const auto item = _items->GetItem(info.ItemId);
    const auto* movement = _shuttlesConfig->GetShuttlePlanetMovementData(info.PlanetId);
    // An unknown item or planet does not drop the notification: the name is then empty, or the
    // position a default Vector3.
    _map->ShowNotification(item ? item->Icon() : std::string(), info.Count,
                           movement ? movement->StartPositionFromMotherShip : engine::Vector3());
}

}  // namespace Meta::IdleResourceMining::Services
