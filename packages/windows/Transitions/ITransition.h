#pragma once

#include "packages/windows/Transitions/TransitionData.h"
#include "packages/windows/Transitions/TransitionSetting.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Windows::Common {
class IWindow;
}

namespace Windows::Transitions {

/// One way of showing or hiding a window. Stateless: one instance serves every window,
/// and several windows may run it at once.
class ITransition {
public:
    virtual ~ITransition() = default;
    /// Completes when the window has reached its shown or hidden state. A window whose
    /// object is destroyed meanwhile ends the transition where it is.
    virtual tasks::Task<void> Execute(bool show, Common::IWindow& window,
                                      std::shared_ptr<const TransitionSetting> setting, TransitionData data) = 0;
};

}  // namespace Windows::Transitions
