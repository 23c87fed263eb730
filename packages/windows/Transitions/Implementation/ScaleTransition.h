#pragma once

#include "packages/windows/Transitions/ITransition.h"

namespace Windows::Transitions::Implementation {

/// Grows the window from one edge (or its centre), or shrinks it towards it. The pivot
/// moves to that edge for the tween and back to the centre afterwards.
class ScaleTransition final : public ITransition {
public:
    tasks::Task<void> Execute(bool show, Common::IWindow& window, std::shared_ptr<const TransitionSetting> setting,
                              TransitionData data) override;
};

}  // namespace Windows::Transitions::Implementation
