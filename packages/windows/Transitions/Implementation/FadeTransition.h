#pragma once

#include "packages/windows/Transitions/ITransition.h"

namespace Windows::Transitions::Implementation {

/// Fades the window's canvas group in at TransitionPosition, or out (leaving it active).
class FadeTransition final : public ITransition {
public:
    tasks::Task<void> Execute(bool show, Common::IWindow& window, std::shared_ptr<const TransitionSetting> setting,
                              TransitionData data) override;
};

}  // namespace Windows::Transitions::Implementation
