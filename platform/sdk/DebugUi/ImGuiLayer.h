#pragma once

#include "platform/sdk/DebugUi/IDebugPanel.h"

#include <memory>
#include <vector>

struct SDL_Window;

namespace sdk {

/// The one Dear ImGui context over the game window, shared by every developer panel
/// (the SDK stand-ins' panels, the developer console). Desktop only; never in screenshots.
class ImGuiLayer {
public:
    ImGuiLayer(SDL_Window* window, void* glContext);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    /// Drawn in the order added.
    void Add(std::shared_ptr<IDebugPanel> panel);
    bool Empty() const { return _panels.empty(); }

    /// True when ImGui or a panel takes the event (the pointer or the keyboard is on it).
    bool ProcessEvent(const SDL_Event& event);
    /// One ImGui frame with every panel, over the rendered frame, before it is presented.
    void Draw();

private:
    SDL_Window* _window;
    std::vector<std::shared_ptr<IDebugPanel>> _panels;
};

}  // namespace sdk
