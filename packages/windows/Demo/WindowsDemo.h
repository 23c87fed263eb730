#pragma once

namespace Windows::Demo {

/// The window system's demo scene (`drillship --demo windows`).
class WindowsDemo {
public:
    static constexpr const char* SceneName = "WindowsDemo";
    /// Registers the scene (build index -1: not part of the game's flow) and its templates.
    static void Register();
};

}  // namespace Windows::Demo
