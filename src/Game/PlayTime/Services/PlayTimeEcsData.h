/*
 * Carries the play-time updater into the systems as an injectable object that shares its
 * ownership.
 */
#pragma once

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "platform/di/Args.h"

namespace Analytics::Services {
class GamePlayTimeUpdater;
}

namespace Game::PlayTime::Services {

/// Hands the statistics play-time updater to the run's systems.
class PlayTimeEcsData final : public ::Ecs::IEcsInjectable {
public:
    using Inject = di::Args<std::shared_ptr<Analytics::Services::GamePlayTimeUpdater>>;
    explicit PlayTimeEcsData(std::shared_ptr<Analytics::Services::GamePlayTimeUpdater> updater);

    // Const does not reach through the pointer: a system holding this object by const reference
    // can still change the updater's times.
    Analytics::Services::GamePlayTimeUpdater& Updater() const { return *_updater; }

private:
    std::shared_ptr<Analytics::Services::GamePlayTimeUpdater> _updater;
};

}  // namespace Game::PlayTime::Services
