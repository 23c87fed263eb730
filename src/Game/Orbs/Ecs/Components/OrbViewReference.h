#pragma once

#include "platform/engine/Handle.h"

namespace Game::Orbs::View {
class OrbView;
}  // namespace Game::Orbs::View

namespace Game::Orbs::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct OrbViewReference {
    engine::Handle<Game::Orbs::View::OrbView> OrbView;
};

}  // namespace Game::Orbs::Ecs::Components
