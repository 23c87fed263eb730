#pragma once

#include "platform/engine/Handle.h"

namespace Game::Player::View {
class PlayerView;
}  // namespace Game::Player::View

namespace Game::Player::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct PlayerViewComponent {
    engine::Handle<Game::Player::View::PlayerView> View;
};

}  // namespace Game::Player::Ecs::Components
