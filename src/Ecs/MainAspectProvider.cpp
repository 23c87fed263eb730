/*
 * Hands the run world and its aspect to handlers, at once when they exist and otherwise through a
 * one-shot subscription to the event that SetupEcsWorld raises.
 */
#include "Ecs/MainAspectProvider.h"

#include <stdexcept>
#include <utility>

#include "Ecs/MainAspect.h"
#include "platform/ecs/World.h"

namespace Ecs {

void MainAspectProvider::SetupEcsWorld(std::shared_ptr<ecs::World> world) {
    if (!world) throw std::invalid_argument("MainAspectProvider: null world");
    _ecsWorld = std::move(world);
    _mainAspect = _ecsWorld->GetAspectShared<MainAspect>();
    // Set before the event is raised, so a handler that calls WhenWorldCreated from inside it runs
    // its own handler at once instead of waiting for a raise already under way.
    _isWorldCreated = true;
    _worldCreated.Raise(*_ecsWorld, _mainAspect.get());
}

core::Subscription MainAspectProvider::WhenWorldCreated(WorldCreatedHandler handler) {
    if (_isWorldCreated) {
        handler(*_ecsWorld, _mainAspect.get());
        return {};
    }
    // The handler drops its own subscription before it runs, so it runs once.
    auto self = std::make_shared<core::Subscription>();
    *self = _worldCreated.Subscribe([self, handler = std::move(handler)](ecs::World& world, MainAspect* aspect) {
        auto keep = std::move(*self);
        keep.Reset();
        handler(world, aspect);
    });
    std::weak_ptr<core::Subscription> weak = self;
    return core::Subscription([weak] {
        if (auto subscription = weak.lock()) subscription->Reset();
    });
}

}  // namespace Ecs
