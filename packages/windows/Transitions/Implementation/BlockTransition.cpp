/*
 * Hands the error back inside the returned task instead of throwing from the call, so a caller
 * meets the std::logic_error through the task.
 */
#include "packages/windows/Transitions/Implementation/BlockTransition.h"

#include <stdexcept>

namespace Windows::Transitions::Implementation {

tasks::Task<void> BlockTransition::Execute(bool, Common::IWindow&, std::shared_ptr<const TransitionSetting>,
                                           TransitionData) {
    return tasks::Task<void>::FromException(
        std::make_exception_ptr(std::logic_error("The Block transition is not implemented")));
}

}  // namespace Windows::Transitions::Implementation
