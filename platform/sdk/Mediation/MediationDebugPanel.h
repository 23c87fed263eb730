#pragma once

#include "platform/sdk/DebugUi/IDebugPanel.h"
#include "platform/sdk/Mediation/StandInMediationSdk.h"
#include "platform/sdk/Reachability/StandInReachability.h"

#include <memory>

namespace sdk {

/// The mediation stand-in's debugger, a developer panel of the ImGuiLayer: picks the
/// stand-in's fill and display-failure rates and the stand-in device's reachability.
/// Collapsed at the start; opens when the game asks for the mediation debugger.
class MediationDebugPanel final : public IDebugPanel {
public:
    MediationDebugPanel(std::shared_ptr<StandInMediationSdk> mediation,
                        std::shared_ptr<StandInReachability> reachability);

    void Draw() override;

private:
    std::shared_ptr<StandInMediationSdk> _mediation;
    std::shared_ptr<StandInReachability> _reachability;
    int _debuggerRequestsSeen = 0;
};

}  // namespace sdk
