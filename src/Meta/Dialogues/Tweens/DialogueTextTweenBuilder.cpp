/*
 * Fits the text side of a step onto DialogueEffects and onto the controller's typing. A slide
 * moves contentRoot and a fade works on dialogueBackgroundCanvasGroup, with the step's TextEffect
 * choosing between them. The show and hide effects are returned for the caller to place, while the
 * typing methods write into _sequence directly.
 */
#include "Meta/Dialogues/Tweens/DialogueTextTweenBuilder.h"

#include "Meta/Dialogues/Configs/DialogueViewConfig.h"
#include "Meta/Dialogues/Tweens/DialogueEffects.h"
#include "Meta/Dialogues/View/DialogueTextViewController.h"

namespace Meta::Dialogues::Tweens {

DialogueTextTweenBuilder::DialogueTextTweenBuilder(Configs::DialogueStep step,
                                                   std::shared_ptr<const Configs::DialogueViewConfig> config,
                                                   View::DialogueTextViewController& controller)
    : DialogueStepTweenBuilder("DialogueTextTweenBuilder", std::move(step), std::move(config), controller) {}

void DialogueTextTweenBuilder::Prepare() {
    if (auto* c = _controller.Get())
        DialogueEffects::Prepare(_step.TextEffect, _step.Position, c->contentRoot.Get(),
                                 c->dialogueBackgroundCanvasGroup.Get());
}

// If the controller is gone, both targets are null and a known effect yields an empty sequence.
// _config needs no test, since the base constructor throws on null.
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

// Leaves the sequence as it was if the controller is gone. TypePhrase measures the phrase during
// this call, so the text component is touched while building.
DialogueTextTweenBuilder& DialogueTextTweenBuilder::AppendTextEffect() {
    if (auto* c = _controller.Get()) _sequence.Append(c->TypePhrase(_step.Phrase));
    return *this;
}

DialogueTextTweenBuilder& DialogueTextTweenBuilder::JoinTextEffect() {
    if (auto* c = _controller.Get()) _sequence.Join(c->TypePhrase(_step.Phrase));
    return *this;
}
}  // namespace Meta::Dialogues::Tweens
