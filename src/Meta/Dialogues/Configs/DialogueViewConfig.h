#pragma once

#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Text.h"

namespace Meta::Dialogues::Configs {

/// What typing shows of the characters not typed yet.
enum class ScrambleMode { None };

/// Timings and text settings of the dialogue view.
struct DialogueViewConfig {
    /// Fade of the skip button at the start and the end.
    float dialogueAppearDuration = 0.5f;
    float minimumTextAnimationDuration = 1;
    float maximumTextAnimationDuration = 4;
    /// The most characters the text shows.
    int maxCharacterAmount = 100;
    /// Typing time over the share of maxCharacterAmount a phrase has.
    tween::AnimationCurve textAnimationDurationCurve = tween::AnimationCurve::Linear(0, 0, 1, 1);
    /// Typing keeps rich-text tags.
    bool isRichTextEnabled = false;
    /// Show and hide of the text box.
    float textAnimationDuration = 0.5f;
    ScrambleMode scrambleMode = ScrambleMode::None;
    bool enableWordWrapping = false;
    engine::ui::VerticalWrapMode overflowMode = engine::ui::VerticalWrapMode::Overflow;
    /// Show and hide of the portrait.
    float characterAnimationDuration = 0;

    /// Typing time of a phrase of `characters` characters.
    float TypingDuration(int characters) const;
};

}  // namespace Meta::Dialogues::Configs
