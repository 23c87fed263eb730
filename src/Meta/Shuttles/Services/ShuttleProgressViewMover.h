#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <memory>

namespace engine {
class Transform;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::GlobalMap::Services {
class IGlobalMapService;
}
namespace Meta::Shuttles::Configs {
class ShuttlesConfig;
}
namespace Meta::Shuttles::Factories {
class ShuttleProgressViewFactory;
}

namespace Meta::Shuttles::Services {

/// Flies a marker between the mothership and every mined planet, placed each frame from
/// the trip's saved progress: out until P, back after; turning around between S and E.
class ShuttleProgressViewMover final : public di::IInitializable, public di::ITickable {
public:
    static constexpr const char* GlobalMapRootName = "[ShuttleProgressViews_Root]";

    using Interfaces = di::Interfaces<di::IInitializable, di::ITickable>;
    using Inject =
        di::Args<std::shared_ptr<Configs::ShuttlesConfig>, std::shared_ptr<Factories::ShuttleProgressViewFactory>,
                 std::shared_ptr<GlobalMap::Services::IGlobalMapService>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    ShuttleProgressViewMover(std::shared_ptr<Configs::ShuttlesConfig> config,
                             std::shared_ptr<Factories::ShuttleProgressViewFactory> factory,
                             std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap,
                             std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);
    ~ShuttleProgressViewMover() override;

    /// Makes the markers' root under the map's root once the map's planet views exist
    /// (at once when they already do).
    void Initialize() override;
    /// Once the root exists: places every mined planet's marker.
    void Tick() override;

    engine::Transform* Root() const { return _root.Get(); }

    static bool IsMovingToPlanet(float progress, float toPlanet) { return progress < toPlanet; }
    static engine::Vector3 MovedPosition(engine::Vector3 start, engine::Vector3 target, float progress, float toPlanet);
    static engine::Quaternion TurnedRotation(engine::Vector3 start, engine::Vector3 target, float progress,
                                             float startTurn, float endTurn);
    static void MoveProgressView(engine::Transform& marker, engine::Vector3 start, engine::Vector3 target,
                                 float progress, float toPlanet);
    static void RotateProgressView(engine::Transform& marker, engine::Vector3 start, engine::Vector3 target,
                                   float progress, float startTurn, float endTurn);

private:
    void CreateRoot();
    void UpdateMiningProgressViews();
    void UpdateProgressViewsActivity();

    std::shared_ptr<Configs::ShuttlesConfig> _config;
    std::shared_ptr<Factories::ShuttleProgressViewFactory> _factory;
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> _globalMap;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    engine::Handle<engine::Transform> _root;
    core::Subscription _mapReady;
};

}  // namespace Meta::Shuttles::Services
