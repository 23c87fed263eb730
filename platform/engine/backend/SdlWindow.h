#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine::backend {

/// The desktop back end: an SDL window with a GL ES 3.0 context. Turns SDL events into
/// Input pointer events, Application focus/pause events and a quit request.
class SdlWindow {
public:
    /// Null with `error` set when SDL, the window or the context cannot be made.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Drains pending events; false once the window was asked to close or the window
    /// system went away.
    bool PollEvents();
    void Present();
    /// True once the connection to the X server broke: nothing can be drawn any more.
    static bool DisplayLost();
    /// Sees every event first; an event it returns true for does not reach the game (a
    /// developer panel under the pointer takes it).
    void SetEventHook(std::function<bool(const SDL_Event&)> hook) { _eventHook = std::move(hook); }
    SDL_Window* Handle() const { return _window; }
    void* GlContext() const { return _gl; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    SdlWindow() = default;
    int FingerId(long long sdlFinger);
    SDL_Window* _window = nullptr;
    void* _gl = nullptr;
    int _width = 0, _height = 0;
    bool _open = true;
    long long _fingers[10] = {};
    bool _fingerUsed[10] = {};
    std::function<bool(const SDL_Event&)> _eventHook;
};

}  // namespace engine::backend
