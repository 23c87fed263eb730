#include "Meta/Dialogues/Tweens/DialogueCharacterTweenBuilder.h"

#include "Meta/Dialogues/Configs/DialogueViewConfig.h"
#include "Meta/Dialogues/Tweens/DialogueEffects.h"
#include "Meta/Dialogues/View/DialogueCharacterViewController.h"
#include "platform/tween/TweenRunner.h"

#include <stdexcept>

namespace Meta::Dialogues::Tweens {

DialogueCharacterTweenBuilder::DialogueCharacterTweenBuilder(Configs::DialogueStep step,
                                                             std::shared_ptr<const Configs::DialogueViewConfig> config,
                                                             View::DialogueCharacterViewController& controller)
    : _step(std::move(step)), _config(std::move(config)), _controller(&controller),
      _sequence(tween::TweenRunner::Current().CreateSequence()) {
    if (!_config) throw std::invalid_argument("DialogueCharacterTweenBuilder needs the view config");
}

void DialogueCharacterTweenBuilder::Prepare() {
    if (auto* c = _controller.Get())
        DialogueEffects::Prepare(_step.CharacterEffect, _step.Position, c->characterAnchorRect.Get(),
                                 c->characterImageCanvasGroup.Get());
}

tween::Tween DialogueCharacterTweenBuilder::GetShowEffect() {
    auto* c = _controller.Get();
    return DialogueEffects::Show(_step.CharacterEffect, _step.Position, c ? c->characterAnchorRect.Get() : nullptr,
                                 c ? c->characterImageCanvasGroup.Get() : nullptr, _config->characterAnimationDuration);
}

tween::Tween DialogueCharacterTweenBuilder::GetHideEffect() {
    auto* c = _controller.Get();
    return DialogueEffects::Hide(_step.CharacterEffect, _step.Position, c ? c->characterAnchorRect.Get() : nullptr,
                                 c ? c->characterImageCanvasGroup.Get() : nullptr, _config->characterAnimationDuration);
}

DialogueCharacterTweenBuilder& DialogueCharacterTweenBuilder::AppendCallback(std::function<void()> callback) {
    _sequence.AppendCallback(std::move(callback));
    return *this;
}

DialogueCharacterTweenBuilder& DialogueCharacterTweenBuilder::PrependCallback(std::function<void()> callback) {
    _sequence.PrependCallback(std::move(callback));
    return *this;
}

DialogueCharacterTweenBuilder& DialogueCharacterTweenBuilder::AppendEffect(const tween::Tween& effect) {
    _sequence.Append(effect);
    return *this;
}

DialogueCharacterTweenBuilder& DialogueCharacterTweenBuilder::JoinEffect(const tween::Tween& effect) {
    _sequence.Join(effect);
    return *this;
}

DialogueCharacterTweenBuilder& DialogueCharacterTweenBuilder::PrependEffect(const tween::Tween& effect) {
    _sequence.Prepend(effect);
    return *this;
}
tween::Sequence DialogueCharacterTweenBuilder::Build() {
    engine::Handle<View::DialogueCharacterViewController> controller = _controller;
    _sequence.SetLink([controller] { return controller.Get() != nullptr; });
    return _sequence;
}

}  // namespace Meta::Dialogues::Tweens
