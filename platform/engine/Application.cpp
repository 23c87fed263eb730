/*
 * Keeps the application's flags, settings and events in one static AppState behind the static
 * methods of Application. The Raise methods fire the events, and the focus and quit ones also
 * update a flag. Frame rate and vsync are only stored here for others to read.
 */
#include "platform/engine/Application.h"

namespace engine {

namespace {

struct AppState {
    core::Event<bool> focus;
    core::Event<bool> pause;
    core::Event<> quit;
    bool focused = true;
    bool playing = true;
    std::string dataPath = "drillship-data";
    int targetFrameRate = 60;
    int vsync = 0;
};

AppState& State() {
    // Built on the first call, so code that runs during static initialization can already use it.
    static AppState s;
    return s;
}

}  // namespace

core::Event<bool>& Application::FocusChanged() { return State().focus; }
core::Event<bool>& Application::PauseChanged() { return State().pause; }
core::Event<>& Application::Quitting() { return State().quit; }

void Application::RaiseFocus(bool focused) {
    // Stored first, so a handler that calls IsFocused sees the new value.
    State().focused = focused;
    State().focus.Raise(focused);
}
// Pausing is passed on as an event only; no flag is kept to ask for later.
void Application::RaisePause(bool paused) { State().pause.Raise(paused); }
void Application::RaiseQuit() {
    // Cleared before the handlers run, so IsPlaying is already false inside them.
    State().playing = false;
    State().quit.Raise();
}
bool Application::IsPlaying() { return State().playing; }
bool Application::IsFocused() { return State().focused; }

const std::string& Application::PersistentDataPath() { return State().dataPath; }
void Application::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }

const std::string& Application::Version() {
    static const std::string v = "0.1.0";
    return v;
}
const std::string& Application::Identifier() {
    static const std::string id = "com.drillship.game";
    return id;
}

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Application::VSyncCount() { return State().vsync; }
void Application::SetVSyncCount(int count) { State().vsync = count; }

}  // namespace engine
