#pragma once

#include "platform/math/Vector3.h"
#include "platform/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace tween {

/// Moves a value through offsets from its start value, in equal steps, ending back on
/// the start value exactly: the body of punches and shakes.
class PathTweenCore final : public TweenCore {
public:
    using Getter = std::function<engine::Vector3()>;
    using Setter = std::function<void(engine::Vector3)>;
    using Random01 = std::function<float()>;

    PathTweenCore(Getter getter, Setter setter, std::vector<engine::Vector3> offsets, float duration, Ease ease);

    /// Offsets of a punch: `punch`, then back past the start by `elasticity`, shrinking.
    static std::vector<engine::Vector3> PunchOffsets(engine::Vector3 punch, float duration, int vibrato,
                                                     float elasticity);
    /// Offsets of a shake: random directions in the XY plane (z from `strength.z`), each
    /// turning about half a circle give or take `randomness` degrees, shrinking when `fadeOut`.
    static std::vector<engine::Vector3> ShakeOffsets(engine::Vector3 strength, float duration, int vibrato,
                                                     float randomness, bool fadeOut, const Random01& random);

protected:
    void Startup() override;
    void Apply(int loopIndex, double eased) override;

private:
    Getter _getter;
    Setter _setter;
    std::vector<engine::Vector3> _points;  // first and last are zero
    engine::Vector3 _base;
};

}  // namespace tween
