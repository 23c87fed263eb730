/*
 * Advances one current state by the frame time and switches states when a transition passes.
 * Update feeds the delta to Step, which moves the normalized time, calls the state's onUpdate,
 * then tries the controller's transitions in the order they were added and enters the first match
 * through Play. Parameters of every kind are floats in one map, and _triggers marks the names that
 * a taken transition resets.
 */
#include "platform/engine/Animator.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace engine {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    _state.clear();
    if (_controller && !_controller->DefaultState().empty()) Play(_controller->DefaultState());
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    if (!_controller || !_controller->FindState(state)) {
        core::Log(core::LogLevel::Warning, "engine",
                  "animator of '" + (GetGameObject() ? GetGameObject()->Name() : std::string()) + "' has no state \"" +
                      state + "\"");
        return false;
    }
    _state = state;
    _normalized = normalizedTime;
    _entered.Raise(_state);
    return true;
}

float Animator::CurrentStateLength() const {
    const AnimatorState* s = _controller ? _controller->FindState(_state) : nullptr;
    return s ? s->length : 0.f;
}

std::vector<Animator::ClipInfo> Animator::Clips() const {
    std::vector<ClipInfo> out;
    if (_controller)
        for (const auto& s : _controller->States()) out.push_back({s.name, s.length});
    return out;
}

bool Animator::Passes(const AnimatorTransition& t) const {
    if (!t.from.empty() && t.from != _state) return false;
    if (t.from.empty() && t.to == _state) return false;  // "any state" does not re-enter itself
    // In a looping state the time keeps growing, so an exitTime of 2.5 means two and a half loops.
    if (t.hasExitTime && _normalized < t.exitTime) return false;
    // A transition with neither conditions nor an exit time never fires.
    if (t.conditions.empty() && !t.hasExitTime) return false;
    for (const auto& c : t.conditions) {
        // A parameter that was never set reads as 0, so If fails and IfNot passes.
        const float v = Param(c.parameter);
        using M = AnimatorCondition::Mode;
        switch (c.mode) {
            case M::If:
                if (v == 0.f) return false;
                break;
            case M::IfNot:
                if (v != 0.f) return false;
                break;
            case M::Greater:
                if (!(v > c.threshold)) return false;
                break;
            case M::Less:
                if (!(v < c.threshold)) return false;
                break;
            case M::Equals:
                if (v != c.threshold) return false;
                break;
            case M::NotEqual:
                if (v == c.threshold) return false;
                break;
        }
    }
    return true;
}

void Animator::Step(float dt) {
    if (!_controller || _state.empty()) return;
    const AnimatorState* s = _controller->FindState(_state);
    if (!s) return;
    // With dt 0.5, _speed 1, state speed 2 and length 4 this adds 0.25, a quarter of the state.
    _normalized += dt * _speed * s->speed / s->length;
    if (!s->loop) _normalized = std::min(_normalized, 1.f);
    if (s->onUpdate) s->onUpdate(s->loop ? std::fmod(_normalized, 1.f) : _normalized);
    for (const auto& t : _controller->Transitions()) {
        if (!Passes(t)) continue;
        // Only the transition being taken uses up its triggers; a bool tested the same way stays
        // set. The reset comes before Play, so StateEntered handlers already see the trigger
        // cleared.
        for (const auto& c : t.conditions)
            if (_triggers.count(c.parameter)) ResetTrigger(c.parameter);
        Play(t.to);
        break;
    }
}

void Animator::Update() { Step(Time::DeltaTime()); }

}  // namespace engine
