#include "platform/engine/backend/SdlWindow.h"

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace engine::backend {

namespace {

// Xlib ends the process (exit(1)) when the connection to the X server breaks: the window
// system going away would then skip the quit and its save. These two return instead;
// Xlib marks the display dead, so its later calls fail at once, and the frame loop ends
// the game the ordinary way.
int ReportDisplayLost(Display* display) {
    std::fprintf(stderr, "drillship: lost the connection to the X server %s\n", DisplayString(display));
    return 0;
}
// Per process, like the connection: it outlives any one window.
bool displayLost = false;
void OnDisplayLost(Display*, void*) { displayLost = true; }

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!w->_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->_gl = SDL_GL_CreateContext(w->_window);
    if (!w->_gl) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(w->_window, &wm) && wm.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorHandler(ReportDisplayLost);
        XSetIOErrorExitHandler(wm.info.x11.display, OnDisplayLost, nullptr);
    }
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(w->_window, &w->_width, &w->_height);
    Screen::SetSize(w->_width, w->_height);
    return w;
}

bool SdlWindow::DisplayLost() { return displayLost; }

SdlWindow::~SdlWindow() {
    // Nothing to hand back to a server that is gone.
    if (displayLost) return;
    if (_gl) SDL_GL_DeleteContext(_gl);
    if (_window) SDL_DestroyWindow(_window);
    // No SDL_Quit: it unloads the GL driver, whose own leaks then show as unknown
    // modules the sanitizer cannot attribute; the process ends right after anyway.
}

int SdlWindow::FingerId(long long sdlFinger) {
    for (int i = 0; i < 10; ++i)
        if (_fingerUsed[i] && _fingers[i] == sdlFinger) return i + 1;
    for (int i = 0; i < 10; ++i)
        if (!_fingerUsed[i]) {
            _fingerUsed[i] = true;
            _fingers[i] = sdlFinger;
            return i + 1;
        }
    return -1;
}

bool SdlWindow::PollEvents() {
    SDL_Event ev;
    auto toScreen = [&](int x, int y) {
        // SDL counts from the top in window points; the engine from the bottom in pixels.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(_window, &ww, &wh);
        const float sx = static_cast<float>(_width) / ww, sy = static_cast<float>(_height) / wh;
        return Vector2{x * sx, (wh - y) * sy};
    };
    while (SDL_PollEvent(&ev)) {
        if (_eventHook && ev.type != SDL_QUIT && _eventHook(ev)) continue;
        switch (ev.type) {
            case SDL_QUIT:
                _open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::RaiseFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Application::RaiseFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Application::RaisePause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Application::RaisePause(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        SDL_GL_GetDrawableSize(_window, &_width, &_height);
                        Screen::SetSize(_width, _height);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                    Input::PointerDown(0, toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                    Input::PointerUp(0, toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID) Input::PointerMove(0, toScreen(ev.motion.x, ev.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                Input::Scroll({static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const int id = FingerId(ev.tfinger.fingerId);
                if (id < 0) break;
                const Vector2 p{ev.tfinger.x * _width, (1.f - ev.tfinger.y) * _height};
                if (ev.type == SDL_FINGERDOWN)
                    Input::PointerDown(id, p);
                else if (ev.type == SDL_FINGERMOTION)
                    Input::PointerMove(id, p);
                else {
                    Input::PointerUp(id, p);
                    _fingerUsed[id - 1] = false;
                }
                break;
            }
            default:
                break;
        }
    }
    return _open && !displayLost;
}

void SdlWindow::Present() {
    if (!displayLost) SDL_GL_SwapWindow(_window);
}

}  // namespace engine::backend
