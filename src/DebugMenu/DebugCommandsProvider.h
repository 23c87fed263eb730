#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <string>

namespace DebugMenu {

/// The developer console's cheat commands, one event each. Nothing happens on a raise
/// until DebugCommandsHandler listens. Main thread only, like every event of the game.
class DebugCommandsProvider {
public:
    static core::Event<>& OnReloadGame();
    /// id, multiplierValue, duration
    static core::Event<const std::string&, float, float>& OnAddMeltingTimerBooster();
    static core::Event<const std::string&, float, float>& OnAddCraftingTimerBooster();
    static core::Event<double>& OnAddCoins();
    static core::Event<double>& OnAddHard();
    /// itemId, count
    static core::Event<const std::string&, double>& OnAddResources();
    static core::Event<double>& OnAddAllResources();
    static core::Event<const std::string&, double>& OnTryRemoveResource();
    /// id, level, moduleCategory
    static core::Event<const std::string&, int32_t, int32_t>& OnAddModule();
    static core::Event<const std::string&>& OnAddCompletedPlanet();
    /// starsCount, shuttlesCount
    static core::Event<int32_t, int32_t>& OnAddShuttle();
    static core::Event<>& OnEnableBaseMissions();
    static core::Event<>& OnEnableTemporaryMissions();
    static core::Event<>& OnUnlockAllFeature();
    static core::Event<>& OnShowRateUs();
    static core::Event<>& OnShowMediationDebugger();
};

}  // namespace DebugMenu
