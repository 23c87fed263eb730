#pragma once

#include "packages/windows/Transitions/ITransition.h"

namespace Windows::Transitions::Implementation {

/// Reserved type without an implementation: always fails.
class BlockTransition final : public ITransition {
public:
    tasks::Task<void> Execute(bool show, Common::IWindow& window, std::shared_ptr<const TransitionSetting> setting,
                              TransitionData data) override;
};

}  // namespace Windows::Transitions::Implementation
