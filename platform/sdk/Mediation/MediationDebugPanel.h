#pragma once

#include "platform/sdk/Mediation/StandInMediationSdk.h"
#include "platform/sdk/Reachability/StandInReachability.h"

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace sdk {

/// A developer panel (Dear ImGui) over the game window: picks the mediation stand-in's
/// fill and display-failure rates and the stand-in device's reachability. Desktop only.
class MediationDebugPanel {
public:
    MediationDebugPanel(SDL_Window* window, void* glContext, std::shared_ptr<StandInMediationSdk> mediation,
                        std::shared_ptr<StandInReachability> reachability);
    ~MediationDebugPanel();
    MediationDebugPanel(const MediationDebugPanel&) = delete;
    MediationDebugPanel& operator=(const MediationDebugPanel&) = delete;

    /// True when the panel takes the event (the pointer or the keyboard is on it).
    bool ProcessEvent(const SDL_Event& event);
    /// Draws the panel over the rendered frame, before it is presented.
    void Draw();

private:
    SDL_Window* _window;
    std::shared_ptr<StandInMediationSdk> _mediation;
    std::shared_ptr<StandInReachability> _reachability;
};

}  // namespace sdk
