#pragma once

#include "Meta/Dialogues/Configs/DialogueStep.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <memory>

namespace Meta::Dialogues::Configs {
struct DialogueViewConfig;
}
namespace Meta::Dialogues::View {
class DialogueCharacterViewController;
}

namespace Meta::Dialogues::Tweens {

/// Builds the character side of one dialogue step as one sequence, in the order the calls come.
class DialogueCharacterTweenBuilder {
public:
    static constexpr float ONE = 1;
    static constexpr float ZERO = 0;

    DialogueCharacterTweenBuilder(Configs::DialogueStep step, std::shared_ptr<const Configs::DialogueViewConfig> config,
                                  View::DialogueCharacterViewController& controller);

    /// Puts the character where its show effect starts from.
    void Prepare();
    tween::Tween GetShowEffect();
    tween::Tween GetHideEffect();

    DialogueCharacterTweenBuilder& AppendCallback(std::function<void()> callback);
    DialogueCharacterTweenBuilder& PrependCallback(std::function<void()> callback);
    DialogueCharacterTweenBuilder& AppendEffect(const tween::Tween& effect);
    DialogueCharacterTweenBuilder& JoinEffect(const tween::Tween& effect);
    DialogueCharacterTweenBuilder& PrependEffect(const tween::Tween& effect);
    /// The sequence, linked to the controller's object.
    tween::Sequence Build();

private:
    Configs::DialogueStep _step;
    std::shared_ptr<const Configs::DialogueViewConfig> _config;
    engine::Handle<View::DialogueCharacterViewController> _controller;
    tween::Sequence _sequence;
};

}  // namespace Meta::Dialogues::Tweens
