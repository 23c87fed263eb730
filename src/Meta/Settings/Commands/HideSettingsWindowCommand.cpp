/*
 * Writes one info line to the log and completes at once; it hides nothing itself.
 */
#include "Meta/Settings/Commands/HideSettingsWindowCommand.h"

#include "platform/core/Log.h"

namespace Meta::Settings::Commands {

tasks::Task<> HideSettingsWindowCommand::AsyncExecute() {
    core::Log(core::LogLevel::Info, "engine", "Hide Settings window Command");
    return tasks::Task<>::Completed();
}

}  // namespace Meta::Settings::Commands
