#pragma once

#include "packages/windows/Transitions/ITransition.h"

namespace Windows::Transitions::Implementation {

/// Shows or hides at once: origin, unit scale, active or inactive.
class NoneTransition final : public ITransition {
public:
    tasks::Task<void> Execute(bool show, Common::IWindow& window, std::shared_ptr<const TransitionSetting> setting,
                              TransitionData data) override;
};

}  // namespace Windows::Transitions::Implementation
