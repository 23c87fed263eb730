/*
 * Builds the portrait's side of a dialogue step. Prepare, show and hide pass the step's character
 * effect and position to DialogueEffects, along with the anchor and canvas group currently found
 * on the controller. Show and hide also share one duration from the view config.
 */
#include "Meta/Dialogues/Tweens/DialogueCharacterTweenBuilder.h"

#include "Meta/Dialogues/Configs/DialogueViewConfig.h"
#include "Meta/Dialogues/Tweens/DialogueEffects.h"
#include "Meta/Dialogues/View/DialogueCharacterViewController.h"

namespace Meta::Dialogues::Tweens {

DialogueCharacterTweenBuilder::DialogueCharacterTweenBuilder(Configs::DialogueStep step,
                                                             std::shared_ptr<const Configs::DialogueViewConfig> config,
                                                             View::DialogueCharacterViewController& controller)
    : DialogueStepTweenBuilder("DialogueCharacterTweenBuilder", std::move(step), std::move(config), controller) {}

void DialogueCharacterTweenBuilder::Prepare() {
    // With the controller gone there is nothing to set up, so the call is dropped.
    if (auto* c = _controller.Get())
        DialogueEffects::Prepare(_step.CharacterEffect, _step.Position, c->characterAnchorRect.Get(),
                                 c->characterImageCanvasGroup.Get());
}

tween::Tween DialogueCharacterTweenBuilder::GetShowEffect() {
    // Unlike Prepare, a tween has to be returned even when the controller is gone, so
    // DialogueEffects is still called, with null targets.
    auto* c = _controller.Get();
    return DialogueEffects::Show(_step.CharacterEffect, _step.Position, c ? c->characterAnchorRect.Get() : nullptr,
                                 c ? c->characterImageCanvasGroup.Get() : nullptr, _config->characterAnimationDuration);
}

// Mirrors GetShowEffect with the same effect, side and duration, so a step's portrait leaves in
// the manner it came.
tween::Tween DialogueCharacterTweenBuilder::GetHideEffect() {
    auto* c = _controller.Get();
    return DialogueEffects::Hide(_step.CharacterEffect, _step.Position, c ? c->characterAnchorRect.Get() : nullptr,
                                 c ? c->characterImageCanvasGroup.Get() : nullptr, _config->characterAnimationDuration);
}

}  // namespace Meta::Dialogues::Tweens
