#pragma once

namespace UI {

/// The shared widgets' demo scene (--demo widgets): every widget, an inline icon text
/// and a drag-and-drop panel whose card is picked up and carried by a scripted finger.
class WidgetsDemo {
public:
    static constexpr const char* SceneName = "WidgetsDemo";
    /// Registers the scene under SceneName (build index -1: not part of the game's flow).
    static void Register();
};

}  // namespace UI
