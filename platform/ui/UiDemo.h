#pragma once

namespace engine::ui {

/// The UI layer's demo scene: a panel with a title, buttons, a toggle, a scrolling list
/// behind a mask, a slider, a radial fill and text that types itself out.
class UiDemo {
public:
    static constexpr const char* SceneName = "UiDemo";
    /// Registers the scene under SceneName (build index -1: not part of the game's flow).
    static void Register();
};

}  // namespace engine::ui
