/*
 * Logs the hide request and returns an already completed task, so awaiting it does not wait; no
 * window is touched.
 */
#include "Game/ResultScreen/Commands/HideResultScreenWindowCommand.h"

#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"

namespace Game::ResultScreen::Commands {

tasks::Task<> HideResultScreenWindowCommand::AsyncExecute() {
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Hide Result screen window Command");
    return tasks::Task<>::Completed();
}

}  // namespace Game::ResultScreen::Commands
