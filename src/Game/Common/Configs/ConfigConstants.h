/*
 * Gathers the menu path prefixes as compile-time strings, with no logic or state. Nested groups
 * repeat their parent's text in full instead of being built from it, so changing a parent such as
 * "Meta/" means changing each path that starts with it.
 */
#pragma once

namespace Game::Common::Configs {

/// Menu groups under which configuration assets are created in the editor.
struct ConfigConstants {
    // Has no trailing slash, unlike the other paths here, so a name appended to it needs its own
    // separator.
    static constexpr const char* ROOT = "Gameplay";
    static constexpr const char* UI = "UI/";
    static constexpr const char* Meta = "Meta/";
    static constexpr const char* Game = "Game/";
    static constexpr const char* Shuttles = "Meta/Shuttles/";
    static constexpr const char* IdleResourceMining = "Meta/IdleResourceMining/";
    static constexpr const char* IdleResourceMiningUI = "Meta/IdleResourceMining/UI/";
    static constexpr const char* Planets = "Meta/Planets/";
    static constexpr const char* Shop = "Meta/Shop/";
    static constexpr const char* Chests = "Meta/Chests/";
    static constexpr const char* Modules = "Meta/Modules/";
    static constexpr const char* Notifications = "Meta/Notifications/";
    // A top-level group, although the entries around it sit under "Meta/".
    static constexpr const char* RateUsConfigs = "RateUs/";
    static constexpr const char* Quests = "Meta/Quests/";
    static constexpr const char* QuestBlockers = "Meta/Quests/QuestBlockers/";
    static constexpr const char* QuestRewards = "Meta/Quests/QuestRewards/";
    static constexpr const char* QuestGoals = "Meta/Quests/QuestGoals/";
    static constexpr const char* Trophies = "Meta/Trophies/";
    static constexpr const char* Ranks = "Meta/Ranks/";
    static constexpr const char* Tutorials = "Meta/Tutorials/";
    static constexpr const char* LockButton = "Meta/LockButton/";
    static constexpr const char* Dialogue = "Meta/Dialogue/";
    static constexpr const char* Animation = "Game/Animation/";
};

}  // namespace Game::Common::Configs
