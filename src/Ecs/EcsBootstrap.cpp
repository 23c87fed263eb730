/*
 * Owns the ECS world and the three system groups that run on it, one for each kind of tick.
 * Initialize builds the world, fills the groups and initialises them; after that each tick method
 * runs its own group. StartDisposeLevel stops the ticks, and LateDispose destroys the groups and
 * then the world.
 */
#include "Ecs/EcsBootstrap.h"

#include <stdexcept>
#include <utility>

#include "Ecs/InjectEcsData.h"
#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "packages/windows/IWindowService.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"

namespace Ecs {

EcsBootstrap::EcsBootstrap(std::shared_ptr<InjectEcsData> injectEcsData,
                           std::shared_ptr<MainAspectProvider> mainAspectProvider,
                           std::shared_ptr<Windows::IWindowService> windowService,
                           std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> extendedUserProfile)
    : _injectEcsData(std::move(injectEcsData)), _windowService(std::move(windowService)),
      _extendedUserProfile(std::move(extendedUserProfile)), _mainAspectProvider(std::move(mainAspectProvider)) {}

// Groups go before the world they run on.
EcsBootstrap::~EcsBootstrap() {
    _tickSystems.reset();
    _fixedTickSystems.reset();
    _lateTickSystems.reset();
}

void EcsBootstrap::Initialize() {
    // _world is not reset by a failed Initialize or by LateDispose, so an instance can be
    // initialised only once.
    if (_world) throw std::runtime_error("EcsBootstrap: Initialize called twice");
    _world = std::make_shared<ecs::World>(std::make_shared<MainAspect>(), WorldConfiguration);
    _mainAspectProvider->SetupEcsWorld(_world);

    _tickSystems = std::make_unique<ecs::SystemGroup>(*_world, TickGroupName);
    _fixedTickSystems = std::make_unique<ecs::SystemGroup>(*_world, FixedTickGroupName);
    _lateTickSystems = std::make_unique<ecs::SystemGroup>(*_world, LateTickGroupName);
    // Groups inject the aspect, the world and their services by type when they
    // initialise.
    for (ecs::SystemGroup* group : {_tickSystems.get(), _fixedTickSystems.get(), _lateTickSystems.get()}) {
        if (_windowService) group->AddService(_windowService);
        if (_extendedUserProfile) group->AddService(_extendedUserProfile);
    }

    // Whatever systems take by type has to be in place before the Init calls below, when the
    // groups inject it.
    _injectEcsData->InjectInSystems(*_fixedTickSystems);
    _injectEcsData->InjectInSystems(*_tickSystems);
    _injectEcsData->InjectInSystems(*_lateTickSystems);

    SetupInitSystems();
    SetupRunSystems();
    SetupFixedUpdateSystems();
    SetupLateUpdateSystems();
    SetupDestroySystems();

    _tickSystems->Init();
    _fixedTickSystems->Init();
    _lateTickSystems->Init();
    // Set last, so if any step above throws, the ticks stay off.
    _isInitialized = true;
}

void EcsBootstrap::Tick() {
    // The flag also guards the pointer, which may be null until Initialize has finished.
    if (_isInitialized && !_isDisposedLevel) _tickSystems->Run();
}

void EcsBootstrap::FixedTick() {
    if (_isInitialized && !_isDisposedLevel) _fixedTickSystems->Run();
}

void EcsBootstrap::LateTick() {
    if (_isInitialized && !_isDisposedLevel) _lateTickSystems->Run();
}

// Only stops the ticks; the groups and the world stay alive until LateDispose.
void EcsBootstrap::StartDisposeLevel() { _isDisposedLevel = true; }

void EcsBootstrap::LateDispose() {
    // Set here too, as LateDispose may run without StartDisposeLevel. The null checks below allow
    // for an Initialize that never ran or stopped early.
    _isDisposedLevel = true;
    if (_tickSystems) _tickSystems->Destroy();
    if (_fixedTickSystems) _fixedTickSystems->Destroy();
    if (_lateTickSystems) _lateTickSystems->Destroy();
    // The world goes after its groups, and only if it has not been destroyed already.
    if (_world && !_world->IsDestroyed()) _world->Destroy();
}

}  // namespace Ecs
