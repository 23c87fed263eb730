#pragma once

#include "Game/FX/Configs/VfxSystemData.h"

#include <vector>

namespace Game::FX::Configs {

/// An authored effect template: its particle systems, the first being the one the
/// factory plays and times (it must outlive the others), the rest its children.
struct VfxTemplateData {
    int prewarmCount = 5;
    int sortingOrder = 10;  // over the blocks and the ship
    /// Colours chosen per play (a ChangeableColorVfx on the root).
    bool changeableColor = false;
    std::vector<VfxSystemData> systems;
};

}  // namespace Game::FX::Configs
