/*
 * Turns a shuttle grant into an error log entry with the star count; the caller gets no failure
 * back and carries on.
 */
#include "Meta/Chests/Services/MissingShuttlesReceiver.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Chests/Logs/ChestLog.h"

#include <string>

namespace Meta::Chests::Services {

void MissingShuttlesReceiver::AddShuttle(int32_t stars) {
    GameLogs::GameDebug::LogError<Logs::ChestLog>("No shuttles owner: a shuttle of " + std::to_string(stars) +
                                                  " stars was not granted");
}

}  // namespace Meta::Chests::Services
