#pragma once

#include "platform/core/Event.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Plays the states of a controller: bool, int, float and trigger parameters drive
/// its transitions; a trigger stays set until a transition uses it.
class Animator : public Component {
public:
    struct ClipInfo {
        std::string name;
        float length;
    };

    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }

    void SetBool(const std::string& name, bool v) { _params[name] = v ? 1.f : 0.f; }
    bool GetBool(const std::string& name) const { return Param(name) != 0.f; }
    void SetInteger(const std::string& name, int v) { _params[name] = static_cast<float>(v); }
    int GetInteger(const std::string& name) const { return static_cast<int>(Param(name)); }
    void SetFloat(const std::string& name, float v) { _params[name] = v; }
    float GetFloat(const std::string& name) const { return Param(name); }
    void SetTrigger(const std::string& name) {
        _params[name] = 1.f;
        _triggers[name] = true;
    }
    void ResetTrigger(const std::string& name) {
        _params[name] = 0.f;
        _triggers.erase(name);
    }
    bool IsTriggerSet(const std::string& name) const { return _triggers.count(name) != 0; }

    /// Jumps to a state; false (logged) when the controller has none of that name.
    bool Play(const std::string& state, float normalizedTime = 0.f);
    const std::string& CurrentState() const { return _state; }
    bool IsInState(const std::string& state) const { return _state == state; }
    /// Time in the current state divided by its length (grows past 1 for looping states).
    float NormalizedTime() const { return _normalized; }
    float CurrentStateLength() const;
    float Speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }
    /// The controller's states as clips (name and length).
    std::vector<ClipInfo> Clips() const;
    core::Event<const std::string&>& StateEntered() { return _entered; }

    /// Advances by `dt` seconds; Update calls it with the scaled delta.
    void Step(float dt);

protected:
    void Update() override;

private:
    float Param(const std::string& name) const {
        auto it = _params.find(name);
        return it == _params.end() ? 0.f : it->second;
    }
    bool Passes(const AnimatorTransition& t) const;

    std::shared_ptr<AnimatorController> _controller;
    std::map<std::string, float> _params;
    std::map<std::string, bool> _triggers;
    std::string _state;
    float _normalized = 0.f;
    float _speed = 1.f;
    core::Event<const std::string&> _entered;
};

}  // namespace engine
