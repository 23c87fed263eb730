/*
 * Takes the first value of the expected kind from a report's arguments, logging the caller's error
 * when there is none.
 */
#include "Meta/Quests/Validators/ReportedArgument.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Quests/Logs/QuestsLogData.h"

namespace Meta::Quests::Validators {

const std::string* ReportedArgument::Id(const Data::QuestArguments& arguments, std::string_view error) {
    // The result points at the listed string itself, not a copy, so use it only while the
    // arguments live.
    if (const auto* strings = arguments.Strings(); strings && !strings->Values.empty()) return &strings->Values.front();
    GameLogs::GameDebug::LogError<Logs::QuestsLogData>(error);
    return nullptr;
}

std::optional<int32_t> ReportedArgument::Int(const Data::QuestArguments& arguments, std::string_view error) {
    if (const auto* ints = arguments.Ints(); ints && !ints->Values.empty()) return ints->Values.front();
    GameLogs::GameDebug::LogError<Logs::QuestsLogData>(error);
    return std::nullopt;
}

}  // namespace Meta::Quests::Validators
