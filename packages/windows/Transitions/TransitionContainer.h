#pragma once

#include "packages/windows/Transitions/TransitionSetting.h"

#include <memory>

namespace Windows::Transitions {

/// The pair of settings of a window: one for opening, one for hiding.
struct TransitionContainer {
    std::shared_ptr<const TransitionSetting> openTransition;
    std::shared_ptr<const TransitionSetting> hideTransition;

    /// The opening setting when `open`, else the hiding one (null when not set).
    const std::shared_ptr<const TransitionSetting>& GetTransition(bool open) const {
        return open ? openTransition : hideTransition;
    }
};

}  // namespace Windows::Transitions
