/*
 * Writes one log line and returns an already completed task, so awaiting it costs no wait.
 */
#include "RateUs/Commands/HidePateUsPopupCommand.h"

#include "platform/core/Log.h"

namespace RateUs::Commands {

tasks::Task<> HidePateUsPopupCommand::AsyncExecute() {
    core::Log(core::LogLevel::Info, "engine", "Hide Pate Us popup Command");
    return tasks::Task<>::Completed();
}

}  // namespace RateUs::Commands
