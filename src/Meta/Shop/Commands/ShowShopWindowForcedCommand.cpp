/*
 * Writes a log line and finishes; the co_return makes the body a coroutine although it awaits
 * nothing.
 */
#include "Meta/Shop/Commands/ShowShopWindowForcedCommand.h"

#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"

namespace Meta::Shop::Commands {

tasks::Task<> ShowShopWindowForcedCommand::AsyncExecute() {
    GameLogs::GameDebug::Log<GameLogs::BaseLogs>("[SHOP] forced shop window asked for; no shop window yet");
    co_return;
}

}  // namespace Meta::Shop::Commands
