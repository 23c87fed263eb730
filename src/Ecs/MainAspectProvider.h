#pragma once

#include <functional>
#include <memory>

#include "platform/core/Event.h"

namespace ecs {
class World;
}

namespace Ecs {

class MainAspect;

/// Holds the run world and its MainAspect once EcsBootstrap has made them, and tells
/// scene objects built earlier when that happens. Lives as long as the "Game" scene.
class MainAspectProvider {
public:
    using WorldCreatedHandler = std::function<void(ecs::World& world, MainAspect* aspect)>;

    MainAspectProvider() = default;

    /// The world, or null before SetupEcsWorld. Shared so that it stays safe to hold
    /// after the scene destroyed it (a destroyed world holds no entities).
    const std::shared_ptr<ecs::World>& EcsWorld() const { return _ecsWorld; }
    /// The world's MainAspect; null before SetupEcsWorld or when the world has none.
    MainAspect* GetMainAspect() const { return _mainAspect.get(); }
    bool IsWorldCreated() const { return _isWorldCreated; }

    core::Event<ecs::World&, MainAspect*>& WorldCreated() { return _worldCreated; }

    /// Called once by EcsBootstrap::Initialize before any system exists: stores the
    /// world and its aspect, marks the world created, then raises WorldCreated.
    void SetupEcsWorld(std::shared_ptr<ecs::World> world);

    /// The late-attachment idiom of views: runs `handler` at once when the world exists;
    /// otherwise once, when it is created. Dropping the returned subscription before
    /// then cancels the call.
    [[nodiscard]] core::Subscription WhenWorldCreated(WorldCreatedHandler handler);

private:
    std::shared_ptr<ecs::World> _ecsWorld;
    std::shared_ptr<MainAspect> _mainAspect;
    bool _isWorldCreated = false;
    core::Event<ecs::World&, MainAspect*> _worldCreated;
};

}  // namespace Ecs
