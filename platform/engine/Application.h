#pragma once

#include "platform/core/Event.h"

#include <string>

namespace engine {

/// Application-wide facts and events, as the engine gives them to game code.
/// The main loop raises the events; tests may raise them by hand.
class Application {
public:
    /// Raised with true when the window gains focus, false when it loses it.
    static core::Event<bool>& FocusChanged();
    /// Raised with true when the application is paused (sent to background), false on resume.
    static core::Event<bool>& PauseChanged();
    /// Raised once before the application quits.
    static core::Event<>& Quitting();

    static void RaiseFocus(bool focused);
    static void RaisePause(bool paused);
    static void RaiseQuit();
    static bool IsFocused();
    /// True until the application starts quitting.
    static bool IsPlaying();

    /// Folder for saves and preferences (from --data-dir). Created on demand by its users.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static const std::string& Version();
    static const std::string& Identifier();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace engine
