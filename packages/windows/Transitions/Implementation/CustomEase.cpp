/*
 * Guards the curves a transition is about to read and maps elapsed time to the 0 to 1 range they
 * are read over.
 */
#include "packages/windows/Transitions/Implementation/CustomEase.h"

#include <stdexcept>

namespace Windows::Transitions::Implementation {

void CustomEase::RequireCurves(const TransitionSetting& setting, bool needY) {
    if (!setting.CustomEase) return;
    if (!setting.CustomEaseX) throw std::runtime_error("The transition eases by curves but has no x curve");
    if (needY && !setting.CustomEaseY) throw std::runtime_error("The transition eases by curves but has no y curve");
}

// 0.15 of a duration of 0.3 gives 0.5.
float CustomEase::Normalised(float t, float duration) { return duration > 0.f ? t / duration : 1.f; }

}  // namespace Windows::Transitions::Implementation
