#pragma once

#include "Meta/Data/MetaData.h"
#include "Meta/Shuttles/Pools/ShuttleProgressViewPool.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Meta::Shuttles::Factories {

/// One marker per mined planet, rented from the pool and kept until the planet stops.
class ShuttleProgressViewFactory final : public di::IInitializable {
public:
    static constexpr int PreloadCount = 5;
    static constexpr int PreloadThreshold = 1;

    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<Pools::ShuttleProgressViewPool>>;
    explicit ShuttleProgressViewFactory(std::shared_ptr<Pools::ShuttleProgressViewPool> pool);

    /// Starts the warm-up without waiting for it.
    void Initialize() override;
    /// The planet's marker, rented under `parent` when it has none. Null when the pool gives none.
    View::ShuttleProgressView* GetViewToPlanet(const std::string& planetId, engine::Transform* parent);
    View::ShuttleProgressView* CreateShuttleProgressView(const std::string& planetId, engine::Transform* parent);
    /// Returns the markers of the planets that are no longer mined.
    void UpdateActiveToPlanets(const Meta::Data::PlanetMiningList& planets);
    void ReturnViewToPool(const std::string& planetId);
    size_t ActiveCount() const { return _activeViews.size(); }
    View::ShuttleProgressView* ActiveView(const std::string& planetId) const;

private:
    std::shared_ptr<Pools::ShuttleProgressViewPool> _pool;
    std::map<std::string, engine::Handle<View::ShuttleProgressView>> _activeViews;
    std::vector<std::string> _planetIdsToReturn;
};

}  // namespace Meta::Shuttles::Factories
