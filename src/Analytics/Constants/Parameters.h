/*
 * Fixes the JSON keys that commands and payloads write into event parameters. A key set twice in
 * one ordered object keeps its first position and takes the later value, which is how a command
 * can correct what its payload wrote.
 */
#pragma once

namespace Analytics::Constants {

/// The parameter keys of the game's statistics events.
struct Parameters {
    static constexpr const char* LevelNumber = "level_number";
    // The finish command lowers this by one session for an automatic finish: with 12 sessions
    // counted it sends 11.
    static constexpr const char* LevelCount = "level_count";
    static constexpr const char* LevelRandom = "level_random";
    static constexpr const char* StartPoint = "start_point";
    static constexpr const char* LevelType = "level_type";
    static constexpr const char* Result = "result";
    static constexpr const char* Time = "time";
    static constexpr const char* Progress = "progress";
    static constexpr const char* Resources = "resources";
    // Written as 1 or 0, not as a JSON boolean.
    static constexpr const char* Multiply = "multiply";
    static constexpr const char* SessionNumber = "session_number";
    static constexpr const char* RateResult = "rate_result";
    static constexpr const char* SequenceStep = "sequence_step";
    static constexpr const char* Tier = "tier";
    static constexpr const char* Method = "method";
    static constexpr const char* Id = "id";
    static constexpr const char* Playtime = "playtime";
    static constexpr const char* Count = "count";
    // The question mark is part of the key.
    static constexpr const char* Skip = "skip?";
    static constexpr const char* Type = "type";
    static constexpr const char* Goal = "goal";
    static constexpr const char* IsFirst = "is_first?";
    static constexpr const char* Rarity = "rarity";
    static constexpr const char* Sessions = "sessions";
    static constexpr const char* Level = "level";
};

}  // namespace Analytics::Constants
