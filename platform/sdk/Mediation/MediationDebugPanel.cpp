#include "platform/sdk/Mediation/MediationDebugPanel.h"

#include <imgui.h>

#include <stdexcept>
#include <utility>

namespace sdk {

MediationDebugPanel::MediationDebugPanel(std::shared_ptr<StandInMediationSdk> mediation,
                                         std::shared_ptr<StandInReachability> reachability)
    : _mediation(std::move(mediation)), _reachability(std::move(reachability)) {
    if (!_mediation || !_reachability)
        throw std::invalid_argument("the mediation panel needs the mediation and the reachability");
    // Requests made before the panel existed count as seen, so they do not open it on the first
    // draw.
    _debuggerRequestsSeen = _mediation->DebuggerRequests();
}

void MediationDebugPanel::Draw() {
    // Bottom left, clear of the HUD, growing upwards when opened.
    ImGui::SetNextWindowPos(ImVec2(8, ImGui::GetIO().DisplaySize.y - 8), ImGuiCond_FirstUseEver, ImVec2(0, 1));
    ImGui::SetNextWindowCollapsed(true, ImGuiCond_FirstUseEver);
    // Compares counters instead of consuming a flag: two requests between draws, say 3 to 5, open
    // the window once.
    if (_mediation->DebuggerRequests() != _debuggerRequestsSeen) {
        _debuggerRequestsSeen = _mediation->DebuggerRequests();
        // Always overrides the collapsed state the user left; like the other SetNext calls it must
        // come before Begin.
        ImGui::SetNextWindowCollapsed(false, ImGuiCond_Always);
        ImGui::SetNextWindowFocus();
    }
    if (ImGui::Begin("Ads mediation (stand-in)")) {
        float fill = static_cast<float>(_mediation->FillRate());
        if (ImGui::SliderFloat("fill rate", &fill, 0.f, 1.f)) _mediation->SetFillRate(fill);
        float failure = static_cast<float>(_mediation->DisplayFailureRate());
        if (ImGui::SliderFloat("display failures", &failure, 0.f, 1.f)) _mediation->SetDisplayFailureRate(failure);
        bool offline = _reachability->InternetReachability() == NetworkReachability::NotReachable;
        if (ImGui::Checkbox("device offline", &offline))
            _reachability->SetInternetReachability(offline ? NetworkReachability::NotReachable
                                                           : NetworkReachability::ReachableViaLocalAreaNetwork);
        ImGui::Text("loads: interstitial %d, rewarded %d, banner %d", _mediation->LoadRequests(AdFormat::Interstitial),
                    _mediation->LoadRequests(AdFormat::Rewarded), _mediation->LoadRequests(AdFormat::Banner));
        ImGui::Text("shows: interstitial %d, rewarded %d", _mediation->ShowRequests(AdFormat::Interstitial),
                    _mediation->ShowRequests(AdFormat::Rewarded));
    }
    // ImGui requires End even when Begin returned false for a collapsed window.
    ImGui::End();
}

}  // namespace sdk
