#pragma once

#include <memory>

namespace Game::Vibrations {
enum class VibrationType : int;
}  // namespace Game::Vibrations

namespace Game::Vibrations::Configs {
class VibrationConfig;
}  // namespace Game::Vibrations::Configs

namespace Game::Vibrations::Ecs::Components {

// Holds a configuration asset, so it is set by code and never authored as data.
struct PlayVibrationRequest {
    Game::Vibrations::VibrationType type{};
    std::shared_ptr<const Game::Vibrations::Configs::VibrationConfig> cfg;
};

}  // namespace Game::Vibrations::Ecs::Components
