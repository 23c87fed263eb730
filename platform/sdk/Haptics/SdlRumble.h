#pragma once

#include <memory>

struct _SDL_Haptic;

namespace sdk {

/// The first rumble device SDL finds (a game controller's motor).
class SdlRumble {
public:
    /// Null when SDL runs no window (headless, tests) or no device can rumble.
    static std::unique_ptr<SdlRumble> OpenFirst();
    ~SdlRumble();
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    /// `strength` 0..1 for `seconds`.
    void Play(float strength, float seconds);

private:
    explicit SdlRumble(_SDL_Haptic* haptic) : _haptic(haptic) {}
    _SDL_Haptic* _haptic;
};

}  // namespace sdk
