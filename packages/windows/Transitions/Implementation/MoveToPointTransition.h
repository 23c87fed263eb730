#pragma once

#include "packages/windows/Transitions/Implementation/MoveTransition.h"

namespace Windows::Transitions::Implementation {

/// A move whose shown window rests at the setting's TransitionPosition.
class MoveToPointTransition final : public MoveTransition {
protected:
    engine::Vector2 ShowTarget(const TransitionSetting& setting) const override { return setting.TransitionPosition; }
};

}  // namespace Windows::Transitions::Implementation
