#include "platform/sdk/DebugUi/ImGuiLayer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <stdexcept>
#include <utility>

namespace sdk {

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext) : _window(window) {
    if (!_window) throw std::invalid_argument("the ImGui layer needs the window");
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // No imgui.ini beside the program or in the working folder.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(_window, glContext);
    ImGui_ImplOpenGL3_Init("#version 300 es");
}

ImGuiLayer::~ImGuiLayer() {
    _panels.clear();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::Add(std::shared_ptr<IDebugPanel> panel) {
    if (!panel) throw std::invalid_argument("the ImGui layer got no panel");
    _panels.push_back(std::move(panel));
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    // A panel's own key (the console's toggle) reaches neither ImGui nor the game.
    for (const auto& panel : _panels)
        if (panel->ProcessEvent(event)) return true;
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

void ImGuiLayer::Draw() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    for (const auto& panel : _panels) panel->Draw();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The layer's renderer also tries calls a GL ES context lacks; their errors must not
    // be mistaken for the game's.
    while (glGetError() != GL_NO_ERROR) {}
}

}  // namespace sdk
