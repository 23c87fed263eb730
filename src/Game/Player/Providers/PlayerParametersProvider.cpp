/*
 * Takes shared ownership of the knockback config and rejects a null one, so the getters can
 * dereference it without checks.
 */
#include "Game/Player/Providers/PlayerParametersProvider.h"

#include <stdexcept>
#include <utility>

namespace Game::Player::Providers {

PlayerParametersProvider::PlayerParametersProvider(
    std::shared_ptr<const Knockback::Configs::KnockBackPlayerConfig> config)
    : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("PlayerParametersProvider: no KnockBackPlayerConfig");
}

}  // namespace Game::Player::Providers
