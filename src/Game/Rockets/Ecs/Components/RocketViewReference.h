#pragma once

#include "platform/engine/Handle.h"

namespace Game::Rockets::View {
class RocketView;
}  // namespace Game::Rockets::View

namespace Game::Rockets::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct RocketViewReference {
    engine::Handle<Game::Rockets::View::RocketView> Reference;
};

}  // namespace Game::Rockets::Ecs::Components
