#pragma once

#include <memory>

#include "platform/di/Args.h"
#include "platform/di/IFixedTickable.h"
#include "platform/di/ILateDisposable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"
#include "platform/ecs/WorldConfig.h"

namespace ecs {
class SystemGroup;
class World;
}  // namespace ecs

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}  // namespace Infrastructure::UserProfile
namespace Windows {
class IWindowService;
}  // namespace Windows

namespace Ecs {

class InjectEcsData;
class MainAspectProvider;

/// Owns the ECS world of one planet run: builds MainAspect, the world and the three
/// system groups with every system of the run in its fixed order, runs the groups
/// from the container's frame callbacks and destroys them with the scene.
///
/// The order of the system lists is a contract: systems read each other's
/// components within one frame.
class EcsBootstrap : public di::ITickable,
                     public di::IFixedTickable,
                     public di::ILateTickable,
                     public di::ILateDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<InjectEcsData>, std::shared_ptr<MainAspectProvider>,
                            std::shared_ptr<Windows::IWindowService>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;

    static constexpr const char* TickGroupName = "Update Systems";
    static constexpr const char* FixedTickGroupName = "FixedUpdate Systems";
    static constexpr const char* LateTickGroupName = "LateUpdate Systems";
    /// Initial capacities, not limits.
    static constexpr ecs::WorldConfig WorldConfiguration{10000, 1024, 4, 256};

    /// The window service and the game profile go to every group as services; either
    /// may be absent where no system needs it.
    EcsBootstrap(std::shared_ptr<InjectEcsData> injectEcsData, std::shared_ptr<MainAspectProvider> mainAspectProvider,
                 std::shared_ptr<Windows::IWindowService> windowService = nullptr,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> extendedUserProfile = nullptr);
    ~EcsBootstrap() override;

    /// Builds the world and the groups and initialises them (tick, fixed, late).
    /// Called once by the run's scene initializer. A system whose Init throws leaves
    /// the bootstrap uninitialised, so no group ever runs.
    void Initialize();
    /// Each runs its group only between Initialize and StartDisposeLevel.
    void Tick() override;
    void FixedTick() override;
    void LateTick() override;
    /// Destroys the tick, fixed and late groups in that order, then the world.
    void LateDispose() override;
    /// Stops all three groups for good; the world lives on until LateDispose.
    void StartDisposeLevel();

    bool IsInitialized() const { return _isInitialized; }
    bool IsDisposedLevel() const { return _isDisposedLevel; }
    const std::shared_ptr<ecs::World>& World() const { return _world; }
    ecs::SystemGroup* TickSystems() const { return _tickSystems.get(); }
    ecs::SystemGroup* FixedTickSystems() const { return _fixedTickSystems.get(); }
    ecs::SystemGroup* LateTickSystems() const { return _lateTickSystems.get(); }

protected:
    // The system lists, in EcsBootstrapSystems.cpp. Virtual so that tests can put
    // probes around them.
    virtual void SetupInitSystems();
    virtual void SetupRunSystems();
    virtual void SetupFixedUpdateSystems();
    virtual void SetupLateUpdateSystems();
    virtual void SetupDestroySystems() {}

private:
    std::unique_ptr<ecs::SystemGroup> _tickSystems;
    std::unique_ptr<ecs::SystemGroup> _fixedTickSystems;
    std::unique_ptr<ecs::SystemGroup> _lateTickSystems;
    std::shared_ptr<ecs::World> _world;
    std::shared_ptr<InjectEcsData> _injectEcsData;
    std::shared_ptr<Windows::IWindowService> _windowService;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _extendedUserProfile;
    std::shared_ptr<MainAspectProvider> _mainAspectProvider;
    bool _isInitialized = false;
    bool _isDisposedLevel = false;
};

}  // namespace Ecs
