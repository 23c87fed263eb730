#include "Meta/Dialogues/Tweens/DialogueTextTweenBuilder.h"

#include "Meta/Dialogues/Configs/DialogueViewConfig.h"
#include "Meta/Dialogues/Tweens/DialogueEffects.h"
#include "Meta/Dialogues/View/DialogueTextViewController.h"
#include "platform/tween/TweenRunner.h"

#include <stdexcept>

namespace Meta::Dialogues::Tweens {

DialogueTextTweenBuilder::DialogueTextTweenBuilder(Configs::DialogueStep step,
                                                   std::shared_ptr<const Configs::DialogueViewConfig> config,
                                                   View::DialogueTextViewController& controller)
    : _step(std::move(step)), _config(std::move(config)), _controller(&controller),
      _sequence(tween::TweenRunner::Current().CreateSequence()) {
    if (!_config) throw std::invalid_argument("DialogueTextTweenBuilder needs the view config");
}

void DialogueTextTweenBuilder::Prepare() {
    if (auto* c = _controller.Get())
        DialogueEffects::Prepare(_step.TextEffect, _step.Position, c->contentRoot.Get(),
                                 c->dialogueBackgroundCanvasGroup.Get());
}

tween::Tween DialogueTextTweenBuilder::GetShowEffect() {
    auto* c = _controller.Get();
    return DialogueEffects::Show(_step.TextEffect, _step.Position, c ? c->contentRoot.Get() : nullptr,
                                 c ? c->dialogueBackgroundCanvasGroup.Get() : nullptr, _config->textAnimationDuration);
}

tween::Tween DialogueTextTweenBuilder::GetHideEffect() {
    auto* c = _controller.Get();
    return DialogueEffects::Hide(_step.TextEffect, _step.Position, c ? c->contentRoot.Get() : nullptr,
                                 c ? c->dialogueBackgroundCanvasGroup.Get() : nullptr, _config->textAnimationDuration);
}

DialogueTextTweenBuilder& DialogueTextTweenBuilder::AppendCallback(std::function<void()> callback) {
    _sequence.AppendCallback(std::move(callback));
    return *this;
}

DialogueTextTweenBuilder& DialogueTextTweenBuilder::PrependCallback(std::function<void()> callback) {
    _sequence.PrependCallback(std::move(callback));
    return *this;
}

DialogueTextTweenBuilder& DialogueTextTweenBuilder::AppendEffect(const tween::Tween& effect) {
    _sequence.Append(effect);
    return *this;
}

DialogueTextTweenBuilder& DialogueTextTweenBuilder::JoinEffect(const tween::Tween& effect) {
    _sequence.Join(effect);
    return *this;
}

DialogueTextTweenBuilder& DialogueTextTweenBuilder::PrependEffect(const tween::Tween& effect) {
    _sequence.Prepend(effect);
    return *this;
}

DialogueTextTweenBuilder& DialogueTextTweenBuilder::AppendTextEffect() {
    if (auto* c = _controller.Get()) _sequence.Append(c->TypePhrase(_step.Phrase));
    return *this;
}

DialogueTextTweenBuilder& DialogueTextTweenBuilder::JoinTextEffect() {
    if (auto* c = _controller.Get()) _sequence.Join(c->TypePhrase(_step.Phrase));
    return *this;
}
tween::Sequence DialogueTextTweenBuilder::Build() {
    engine::Handle<View::DialogueTextViewController> controller = _controller;
    _sequence.SetLink([controller] { return controller.Get() != nullptr; });
    return _sequence;
}

}  // namespace Meta::Dialogues::Tweens
