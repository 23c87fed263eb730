#pragma once

#include "Meta/Dialogues/Tweens/DialogueStepTweenBuilder.h"

namespace Meta::Dialogues::View {
class DialogueTextViewController;
}

namespace Meta::Dialogues::Tweens {

/// Builds the text side of one dialogue step as one sequence, in the order the calls come.
class DialogueTextTweenBuilder
    : public DialogueStepTweenBuilder<DialogueTextTweenBuilder, View::DialogueTextViewController> {
public:
    DialogueTextTweenBuilder(Configs::DialogueStep step, std::shared_ptr<const Configs::DialogueViewConfig> config,
                             View::DialogueTextViewController& controller);

    /// Puts the text where its show effect starts from.
    void Prepare();
    tween::Tween GetShowEffect();
    tween::Tween GetHideEffect();
    /// Types the step's phrase after everything so far, or with the last effect.
    DialogueTextTweenBuilder& AppendTextEffect();
    DialogueTextTweenBuilder& JoinTextEffect();
};

}  // namespace Meta::Dialogues::Tweens
