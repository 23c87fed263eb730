/*
 * Stores named states and finds them by linear search, the first match winning.
 */
#include "platform/engine/AnimatorController.h"

namespace engine {

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
    if (_default.empty()) _default = name;
    // A length of zero or below becomes 0.001, because Animator::Step divides by it.
    _states.push_back({std::move(name), length > 0.f ? length : 0.001f, loop, 1.f, {}});
    return _states.back();
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : _states)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
