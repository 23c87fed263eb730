/*
 * Records each request that passes the initialised and enabled checks, then forwards it to a
 * rumble device if Initialize found one. The history is the same with or without a device.
 */
#include "platform/sdk/Haptics/StandInHaptics.h"

#include "platform/sdk/Haptics/SdlRumble.h"

namespace sdk {

namespace {

struct Feel {
    float strength;
    float seconds;
};

// A phone's patterns as one rumble each.
Feel FeelOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return {0.2f, 0.02f};
        case HapticPreset::Success:
            return {0.5f, 0.12f};
        case HapticPreset::Warning:
            return {0.6f, 0.15f};
        case HapticPreset::Failure:
            return {0.8f, 0.2f};
        case HapticPreset::LightImpact:
            return {0.3f, 0.04f};
        case HapticPreset::MediumImpact:
            return {0.5f, 0.05f};
        case HapticPreset::HeavyImpact:
            return {0.9f, 0.06f};
        case HapticPreset::RigidImpact:
            return {0.7f, 0.03f};
        case HapticPreset::SoftImpact:
            return {0.4f, 0.08f};
    }
    // Reached by a stored number outside the enum; zero strength makes the rumble skip it, though
    // the request is still recorded.
    return {0.f, 0.f};
}

}  // namespace

StandInHaptics::StandInHaptics() = default;
// Defined here, where SdlRumble is a complete type, because the unique_ptr member has to delete
// it.
StandInHaptics::~StandInHaptics() = default;

void StandInHaptics::Initialize() {
    // A second call keeps the device already open instead of scanning again.
    if (_initialized) return;
    _initialized = true;
    // May be null, so both play methods test it.
    _rumble = SdlRumble::OpenFirst();
}

void StandInHaptics::PlayPreset(HapticPreset preset) {
    if (!CanPlay()) return;
    Played played;
    played.preset = preset;
    _played.push_back(played);
    if (_rumble) {
        const Feel feel = FeelOf(preset);
        _rumble->Play(feel.strength, feel.seconds);
    }
}

void StandInHaptics::PlayConstant(float amplitude, float frequency, float duration) {
    if (!CanPlay()) return;
    Played played;
    played.constant = true;
    played.amplitude = amplitude;
    played.frequency = frequency;
    played.duration = duration;
    _played.push_back(played);
    // A rumble takes only strength and time, so the frequency is kept in the history but not felt.
    if (_rumble) _rumble->Play(amplitude, duration);
}

}  // namespace sdk
