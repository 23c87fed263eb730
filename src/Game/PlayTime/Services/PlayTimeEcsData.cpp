/*
 * Takes a share in the updater and refuses a null one, which lets Updater() dereference it without
 * a check.
 */
#include "Game/PlayTime/Services/PlayTimeEcsData.h"

#include <stdexcept>
#include <utility>

#include "Analytics/Services/GamePlayTimeUpdater.h"

namespace Game::PlayTime::Services {

PlayTimeEcsData::PlayTimeEcsData(std::shared_ptr<Analytics::Services::GamePlayTimeUpdater> updater)
    : _updater(std::move(updater)) {
    if (!_updater) throw std::invalid_argument("PlayTimeEcsData: no play-time updater");
}

}  // namespace Game::PlayTime::Services
