#pragma once

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Meta::GlobalMap::View {
class GlobalMapView;
class GlobalMapPlanetView;
}  // namespace Meta::GlobalMap::View

namespace Meta::GlobalMap::Services {

/// The lobby's map of planets around the mothership.
class IGlobalMapService {
public:
    virtual ~IGlobalMapService() = default;

    /// The planet views exist (those who place things on planets wait for it).
    virtual bool IsPlanetViewsCreated() const = 0;
    /// Raised once, right after the planet views are created.
    virtual core::Event<>& OnMapReady() = 0;
    /// (D, D) with D the farthest planet's distance from the centre.
    virtual engine::Vector2 GetGlobalMapSize() const = 0;
    /// Null before Initialize.
    virtual View::GlobalMapView* GetGlobalMap() const = 0;
    /// The planet's view (its planetTransform is where the planet stands); null, after an
    /// error log, for a planet without one. Views of planets the player neither owns nor
    /// sees are inactive.
    virtual View::GlobalMapPlanetView* GetGlobalMapPlanetView(const std::string& planetId) const = 0;
    /// Where the planet's view stands on the map; none (and no log) when it has no active view.
    virtual std::optional<engine::Vector3> GetPlanetPosition(const std::string& planetId) const = 0;
    /// Takes the planet off the map for good: its view is destroyed and never set up again.
    virtual void RemovePlanetView(const std::string& planetId) = 0;
    virtual tasks::Task<> Initialize() = 0;

    /// Runs `action` now when the planet views exist, else once when they are created.
    /// Dropping the subscription gives the wait up.
    core::Subscription WhenMapReady(std::function<void()> action) {
        if (IsPlanetViewsCreated()) {
            action();
            return {};
        }
        return OnMapReady().Subscribe(std::move(action));
    }
};

}  // namespace Meta::GlobalMap::Services
