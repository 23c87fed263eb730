#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.f;
};

struct AnimatorState {
    std::string name;
    float length = 1.f;  // seconds at speed 1
    bool loop = true;
    float speed = 1.f;
    /// Called every frame the state plays, with its normalised time (0..1 per loop).
    std::function<void(float)> onUpdate;
};

struct AnimatorTransition {
    std::string from;  // "" from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;  // normalised
};

/// Named states with lengths and the transitions between them; shared by animators.
class AnimatorController {
public:
    AnimatorState& AddState(std::string name, float length, bool loop = true);
    void AddTransition(AnimatorTransition t) { _transitions.push_back(std::move(t)); }
    const AnimatorState* FindState(const std::string& name) const;
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    /// The first added state, unless set.
    const std::string& DefaultState() const { return _default; }
    void SetDefaultState(std::string name) { _default = std::move(name); }

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::string _default;
};

}  // namespace engine
