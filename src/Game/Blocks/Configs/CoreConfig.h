#pragma once

#include "Game/Blocks/Configs/BlockConfig.h"

namespace Game::Blocks::Configs {

/// The core's configuration: a block configuration made as its own kind.
class CoreConfig final : public BlockConfig {};

}  // namespace Game::Blocks::Configs
