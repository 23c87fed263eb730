#include "platform/sdk/Mediation/MediationDebugPanel.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <stdexcept>
#include <utility>

namespace sdk {

MediationDebugPanel::MediationDebugPanel(SDL_Window* window, void* glContext,
                                         std::shared_ptr<StandInMediationSdk> mediation,
                                         std::shared_ptr<StandInReachability> reachability)
    : _window(window), _mediation(std::move(mediation)), _reachability(std::move(reachability)) {
    if (!_window || !_mediation || !_reachability)
        throw std::invalid_argument("the mediation panel needs the window, the mediation and the reachability");
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // No imgui.ini beside the program or in the working folder.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(_window, glContext);
    ImGui_ImplOpenGL3_Init("#version 300 es");
}

MediationDebugPanel::~MediationDebugPanel() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool MediationDebugPanel::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    const auto& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void MediationDebugPanel::Draw() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Bottom left, clear of the HUD, growing upwards when opened.
    ImGui::SetNextWindowPos(ImVec2(8, ImGui::GetIO().DisplaySize.y - 8), ImGuiCond_FirstUseEver, ImVec2(0, 1));
    ImGui::SetNextWindowCollapsed(true, ImGuiCond_FirstUseEver);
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
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The panel's renderer also tries calls a GL ES context lacks; their errors must not
    // be mistaken for the game's.
    while (glGetError() != GL_NO_ERROR) {}
}

}  // namespace sdk
