#pragma once

#include "Game/FX/VfxId.h"
#include "platform/engine/Prefab.h"

#include <memory>

namespace Game::FX::Configs {

/// One effect kind and the template its instances are copied from; the template's
/// root carries a PoolableFx.
struct VfxData {
    VfxId id{};
    std::shared_ptr<engine::Prefab> vfx;
};

}  // namespace Game::FX::Configs
