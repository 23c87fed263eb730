/*
 * Turns a phrase's length into its typing time through the config's curve.
 */
#include "Meta/Dialogues/Configs/DialogueViewConfig.h"

#include <algorithm>

namespace Meta::Dialogues::Configs {

float DialogueViewConfig::TypingDuration(int characters) const {
    // A negative count reads as 0, 50 of 100 gives 0.5 and 250 stops at 1; a limit of 0 or below
    // skips the division.
    const float t =
        maxCharacterAmount > 0 ? std::min(static_cast<float>(std::max(characters, 0)) / maxCharacterAmount, 1.f) : 1.f;
    const float d =
        textAnimationDurationCurve.Evaluate(t) * (maximumTextAnimationDuration - minimumTextAnimationDuration);
    return std::max(0.f, std::min(d, maximumTextAnimationDuration));
}

}  // namespace Meta::Dialogues::Configs
