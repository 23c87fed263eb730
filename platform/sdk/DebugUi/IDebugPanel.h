#pragma once

union SDL_Event;

namespace sdk {

/// One developer panel drawn by the ImGuiLayer, in the layer's ImGui frame.
class IDebugPanel {
public:
    virtual ~IDebugPanel() = default;
    /// ImGui calls only: the layer has begun the frame and renders it afterwards.
    virtual void Draw() = 0;
    /// Sees every window event first; true keeps it from ImGui and the game.
    virtual bool ProcessEvent(const SDL_Event&) { return false; }
};

}  // namespace sdk
