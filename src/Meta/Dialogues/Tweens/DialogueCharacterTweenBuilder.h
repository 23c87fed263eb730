#pragma once

#include "Meta/Dialogues/Tweens/DialogueStepTweenBuilder.h"

namespace Meta::Dialogues::View {
class DialogueCharacterViewController;
}

namespace Meta::Dialogues::Tweens {

/// Builds the character side of one dialogue step as one sequence, in the order the calls come.
class DialogueCharacterTweenBuilder
    : public DialogueStepTweenBuilder<DialogueCharacterTweenBuilder, View::DialogueCharacterViewController> {
public:
    DialogueCharacterTweenBuilder(Configs::DialogueStep step, std::shared_ptr<const Configs::DialogueViewConfig> config,
                                  View::DialogueCharacterViewController& controller);

    /// Puts the character where its show effect starts from.
    void Prepare();
    tween::Tween GetShowEffect();
    tween::Tween GetHideEffect();
};

}  // namespace Meta::Dialogues::Tweens
