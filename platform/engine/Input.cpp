/*
 * Turns queued raw pointer events into a per-frame snapshot of touches, mouse button and wheel.
 * The feeding calls only add to shared static state. BeginFrame drops the fingers that finished,
 * replays the queue in order and rebuilds the snapshot, so the touch, button and wheel queries
 * keep their answers until it runs again or Reset clears everything.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace engine {

namespace {

enum class Raw { Down, Move, Up, Cancel };

struct RawEvent {
    Raw kind;
    int finger;
    Vector2 position;
};

// One contact from press to release. began and ended can both be set, when a whole tap fits
// between two BeginFrame calls.
struct Finger {
    int id;
    Vector2 position;
    Vector2 frameStart;
    bool began = false;
    bool ended = false;
    bool canceled = false;
};

struct State {
    std::vector<RawEvent> queue;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    Vector2 pointer;
    // Wheel input adds up in scrollQueued between frames and moves to scroll in BeginFrame.
    Vector2 scrollQueued, scroll;
    bool button = false, buttonDown = false, buttonUp = false;
    bool multiTouch = true;
};

State& S() {
    static State s;
    return s;
}

Finger* FindFinger(int id) {
    for (auto& f : S().fingers)
        if (f.id == id) return &f;
    return nullptr;
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so
    // callers should check TouchCount first.
    if (index < 0 || index >= TouchCount()) return {};
    return S().touches[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::Touches() { return S().touches; }
Vector2 Input::MousePosition() { return S().pointer; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
bool Input::GetMouseButton(int b) { return b == 0 && S().button; }
bool Input::GetMouseButtonDown(int b) { return b == 0 && S().buttonDown; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().buttonUp; }

void Input::PointerDown(int id, Vector2 p) { S().queue.push_back({Raw::Down, id, p}); }
void Input::PointerMove(int id, Vector2 p) { S().queue.push_back({Raw::Move, id, p}); }
void Input::PointerUp(int id, Vector2 p) { S().queue.push_back({Raw::Up, id, p}); }
void Input::PointerCancel(int id) { S().queue.push_back({Raw::Cancel, id, {}}); }
void Input::Scroll(Vector2 d) { S().scrollQueued += d; }

void Input::BeginFrame() {
    State& s = S();
    // Fingers that ended last frame are gone now.
    s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(), [](auto& f) { return f.ended || f.canceled; }),
                    s.fingers.end());
    // Fingers still down carry over, with last frame's final position as the base for this frame's
    // delta.
    for (auto& f : s.fingers) {
        f.began = false;
        f.frameStart = f.position;
    }
    s.buttonDown = s.buttonUp = false;
    for (const RawEvent& e : s.queue) {
        // Looked up anew for each event, because a press can grow the vector and invalidate
        // earlier pointers.
        Finger* f = FindFinger(e.finger);
        switch (e.kind) {
            case Raw::Down:
                // A repeated press of a finger that is still down changes only the pointer
                // position.
                if (!f) {
                    s.fingers.push_back({e.finger, e.position, e.position, true});
                } else if (f->ended || f->canceled) {
                    // Lifted and pressed again within one frame: report the new press.
                    *f = {e.finger, e.position, e.position, true};
                }
                s.pointer = e.position;
                break;
            case Raw::Move:
                if (f && !f->ended && !f->canceled) f->position = e.position;
                s.pointer = e.position;
                break;
            case Raw::Up:
                // The finger stays listed so that this frame can report it as Ended; the next
                // BeginFrame erases it.
                if (f) {
                    f->position = e.position;
                    f->ended = true;
                }
                s.pointer = e.position;
                break;
            case Raw::Cancel:
                if (f) f->canceled = true;
                break;
        }
    }
    s.queue.clear();
    s.touches.clear();
    for (const auto& f : s.fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // Down at (10, 10) and a move to (14, 10) in one frame report a zero delta at (14, 10); a
        // move to (20, 10) in the next frame gives (6, 0).
        t.deltaPosition = f.began ? Vector2{} : f.position - f.frameStart;
        // The order of these tests sets the priority: a press and release within one frame reports
        // Ended, not Began.
        if (f.canceled)
            t.phase = TouchPhase::Canceled;
        else if (f.ended)
            t.phase = TouchPhase::Ended;
        else if (f.began)
            t.phase = TouchPhase::Began;
        else if (t.deltaPosition.SqrMagnitude() > 0.f)
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        s.touches.push_back(t);
        // New fingers are appended, so the first entry is the oldest one.
        if (!s.multiTouch) break;
    }
    const Finger* first = FindFinger(0);
    const bool held = first && !first->ended && !first->canceled;
    s.buttonDown = first && first->began;
    // s.button still holds last frame's state here, so it must be overwritten only after this
    // comparison.
    s.buttonUp = s.button && !held;
    // A tap within one frame never sets s.button, so its release is raised here: down and up are
    // both true while held is false.
    if (first && first->began && first->ended) s.buttonUp = true;
    s.button = held;
    s.scroll = s.scrollQueued;
    s.scrollQueued = {};
}

bool Input::MultiTouchEnabled() { return S().multiTouch; }
// Takes effect at the next BeginFrame; touches already built stay as they are.
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

void Input::Reset() { S() = State{}; }

}  // namespace engine
