#pragma once

#include "Meta/Talents/View/TalentNodeState.h"
#include "platform/math/Color.h"

namespace Meta::Talents::View {

/// How a node template draws one state.
struct TalentNodeStateData {
    TalentNodeState state = TalentNodeState::Closed;
    /// The lock icon (or, without one, the icon in grey) instead of the icon.
    bool isIconGrayscaleOn = false;
    bool isShowLevel = true;
    /// The locked back instead of the back.
    bool isBackLockedState = false;
    bool needOutline = true;
    engine::Color outlineColor{1, 1, 1, 1};
};

}  // namespace Meta::Talents::View
