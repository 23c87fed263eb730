#pragma once

#include "platform/engine/Handle.h"

namespace Game::Blocks::View {
class BlockPart;
}  // namespace Game::Blocks::View

namespace Game::Blocks::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct BlockReference {
    engine::Handle<Game::Blocks::View::BlockPart> Reference;
};

}  // namespace Game::Blocks::Ecs::Components
