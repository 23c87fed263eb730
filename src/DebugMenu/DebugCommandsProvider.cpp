/*
 * Holds the events through which the console's commands reach their handler. Each accessor returns
 * a reference to its own static object, so the console that raises and the handler that subscribes
 * meet at the same event without knowing each other. Either side may come first; a raise without
 * subscribers is simply lost, not kept for later.
 */
#include "DebugMenu/DebugCommandsProvider.h"

namespace DebugMenu {

// Function-local statics: each event exists from its first use on.
core::Event<>& DebugCommandsProvider::OnReloadGame() {
    static core::Event<> event;
    return event;
}

core::Event<const std::string&, float, float>& DebugCommandsProvider::OnAddMeltingTimerBooster() {
    static core::Event<const std::string&, float, float> event;
    return event;
}

core::Event<const std::string&, float, float>& DebugCommandsProvider::OnAddCraftingTimerBooster() {
    static core::Event<const std::string&, float, float> event;
    return event;
}

core::Event<double>& DebugCommandsProvider::OnAddCoins() {
    static core::Event<double> event;
    return event;
}

core::Event<double>& DebugCommandsProvider::OnAddHard() {
    static core::Event<double> event;
    return event;
}

// The id is passed by reference and, when the console raises the event, belongs to that one typed
// line. A handler that wants to keep it must copy it.
core::Event<const std::string&, double>& DebugCommandsProvider::OnAddResources() {
    static core::Event<const std::string&, double> event;
    return event;
}

core::Event<double>& DebugCommandsProvider::OnAddAllResources() {
    static core::Event<double> event;
    return event;
}

core::Event<const std::string&, double>& DebugCommandsProvider::OnTryRemoveResource() {
    static core::Event<const std::string&, double> event;
    return event;
}

// Level comes before category. Both are int32_t, so the compiler won't notice a swap.
core::Event<const std::string&, int32_t, int32_t>& DebugCommandsProvider::OnAddModule() {
    static core::Event<const std::string&, int32_t, int32_t> event;
    return event;
}

core::Event<const std::string&>& DebugCommandsProvider::OnAddCompletedPlanet() {
    static core::Event<const std::string&> event;
    return event;
}

// Stars first, then the number of shuttles: (3, 2) means two shuttles of three stars.
core::Event<int32_t, int32_t>& DebugCommandsProvider::OnAddShuttle() {
    static core::Event<int32_t, int32_t> event;
    return event;
}

core::Event<>& DebugCommandsProvider::OnEnableBaseMissions() {
    static core::Event<> event;
    return event;
}

core::Event<>& DebugCommandsProvider::OnEnableTemporaryMissions() {
    static core::Event<> event;
    return event;
}

core::Event<>& DebugCommandsProvider::OnUnlockAllFeature() {
    static core::Event<> event;
    return event;
}

core::Event<>& DebugCommandsProvider::OnShowRateUs() {
    static core::Event<> event;
    return event;
}

core::Event<>& DebugCommandsProvider::OnShowMediationDebugger() {
    static core::Event<> event;
    return event;
}

}  // namespace DebugMenu
