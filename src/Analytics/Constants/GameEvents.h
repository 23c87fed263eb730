/*
 * Fixes the event names that the commands in Analytics::Commands send; the commands expose theirs
 * as EventName. The values have static storage, so code may keep the bare pointer, as QuestEvent
 * does.
 */
#pragma once

namespace Analytics::Constants {

/// The names of the game's statistics events.
struct GameEvents {
    static constexpr const char* LevelStart = "level_start";
    // Whether this one may wait in the networks' buffers is decided by the caller of its command,
    // through sendBuffer.
    static constexpr const char* LevelFinish = "level_finish";
    // Sent with buffering on, unlike "level_start".
    static constexpr const char* SessionStart = "session_start";
    static constexpr const char* RateUs = "rate_us";
    static constexpr const char* Tutorial = "tutorial";
    static constexpr const char* ChestOpen = "chest_open";
    // Carries a "time" key that "planet_purchase" does not.
    static constexpr const char* PlanetComplete = "planet_complete";
    static constexpr const char* PlanetDestroyed = "planet_destroyed";
    static constexpr const char* PlanetPurchase = "planet_purchase";
    static constexpr const char* ResourceSell = "resource_sell";
    static constexpr const char* QuestStart = "quest_start";
    static constexpr const char* QuestComplete = "quest_complete";
    static constexpr const char* MissionComplete = "mission_complete";
    static constexpr const char* Craft = "craft";
    static constexpr const char* Melt = "melt";
    static constexpr const char* ModuleGet = "module_get";
    static constexpr const char* ModuleMerge = "module_merge";
    static constexpr const char* ModuleDeploy = "module_deploy";
    static constexpr const char* ModuleRemove = "module_remove";
    static constexpr const char* ModuleDestroy = "module_destroy";
    static constexpr const char* TalentUnlocked = "talent_unlocked";
};

}  // namespace Analytics::Constants
