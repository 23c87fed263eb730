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
class DialogueTextViewController;
}

namespace Meta::Dialogues::Tweens {

/// Builds the text side of one dialogue step as one sequence, in the order the calls come.
class DialogueTextTweenBuilder {
public:
    static constexpr float ONE = 1;
    static constexpr float ZERO = 0;

    DialogueTextTweenBuilder(Configs::DialogueStep step, std::shared_ptr<const Configs::DialogueViewConfig> config,
                             View::DialogueTextViewController& controller);

    /// Puts the text where its show effect starts from.
    void Prepare();
    tween::Tween GetShowEffect();
    tween::Tween GetHideEffect();

    DialogueTextTweenBuilder& AppendCallback(std::function<void()> callback);
    DialogueTextTweenBuilder& PrependCallback(std::function<void()> callback);
    DialogueTextTweenBuilder& AppendEffect(const tween::Tween& effect);
    DialogueTextTweenBuilder& JoinEffect(const tween::Tween& effect);
    DialogueTextTweenBuilder& PrependEffect(const tween::Tween& effect);
    /// Types the step's phrase after everything so far, or with the last effect.
    DialogueTextTweenBuilder& AppendTextEffect();
    DialogueTextTweenBuilder& JoinTextEffect();
    /// The sequence, linked to the controller's object.
    tween::Sequence Build();

private:
    Configs::DialogueStep _step;
    std::shared_ptr<const Configs::DialogueViewConfig> _config;
    engine::Handle<View::DialogueTextViewController> _controller;
    tween::Sequence _sequence;
};

}  // namespace Meta::Dialogues::Tweens
