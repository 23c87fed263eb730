#pragma once

namespace sdk {

/// The haptics library's ready-made patterns. Stored as numbers: never renumber.
enum class HapticPreset : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

}  // namespace sdk
