/*
 * Opens the first haptic device that can rumble and plays simple rumbles on it. SDL's haptic
 * subsystem stays started for as long as the object lives.
 */
#include "platform/sdk/Haptics/SdlRumble.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace sdk {

std::unique_ptr<SdlRumble> SdlRumble::OpenFirst() {
    // Only beside a window: a headless run or a test never starts SDL's device scan.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    // Each successful start needs one matching quit: below when no device fits, otherwise in the
    // destructor.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
            return std::unique_ptr<SdlRumble>(new SdlRumble(haptic));
        SDL_HapticClose(haptic);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlRumble::~SdlRumble() {
    SDL_HapticClose(_haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlRumble::Play(float strength, float seconds) {
    const float clamped = std::clamp(strength, 0.f, 1.f);
    // Negative times become 0 before the unsigned cast. Fractions are dropped, so 0.0005 s gives 0
    // ms and plays nothing.
    const auto ms = static_cast<Uint32>(std::max(0.f, seconds) * 1000.f);
    if (clamped > 0 && ms > 0) SDL_HapticRumblePlay(_haptic, clamped, ms);
}

}  // namespace sdk
