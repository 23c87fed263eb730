/*
 * Runs the speech box: it builds the sequence that brings the box in or out and types the phrase
 * one character after another. Prepare creates the tween factory and must come before
 * PlayDialogueStep, which picks the pieces by comparing the step with the previous one. The text
 * changes happen in callbacks inside the sequence, each going through a handle so that a destroyed
 * object is skipped. Reset hides the parts and drops the factory.
 */
#include "Meta/Dialogues/View/DialogueTextViewController.h"

#include "Meta/Dialogues/Configs/DialogueViewConfig.h"
#include "Meta/Dialogues/Tweens/DialogueTextTweenFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Meta::Dialogues::View {

DialogueTextViewController::DialogueTextViewController() = default;
DialogueTextViewController::~DialogueTextViewController() = default;

void DialogueTextViewController::Prepare(const Configs::DialogueStep& first) {
    if (!viewConfig) throw std::logic_error("[DIALOGUE]: the text view has no config");
    _tweenFactory = std::make_unique<Tweens::DialogueTextTweenFactory>(viewConfig, *this);
    _step.reset();
    _tweenFactory->Create(first).Prepare();
    if (auto* background = dialogueBackgroundImage.Get()) background->SetEnabled(true);
    ClearText();
    if (auto* text = dialogueText.Get()) text->SetEnabled(true);
}

// Take one speaker with a phrase, a second phrase, a step without text and a third phrase, then a
// new speaker. The box comes in and types, only types, goes away, comes in and types again, and at
// last goes and returns for the new speaker.
tween::Sequence DialogueTextViewController::PlayDialogueStep(const Configs::DialogueStep& step) {
    if (!_tweenFactory) throw std::logic_error("[DIALOGUE]: the text view was not prepared");
    auto builder = _tweenFactory->Create(step);
    engine::Handle<DialogueTextViewController> self = this;
    // Settings run before the typing: ApplySettings raises the visible count to its maximum and
    // the typing then takes it to 0. The other way round, the phrase would appear at once.
    auto settings = [self] {
        if (auto* c = self.Get()) c->ApplySettings();
    };
    auto clear = [self] {
        if (auto* c = self.Get()) c->ClearText();
    };
    if (!_step || _step->Character.Id != step.Character.Id) {
        // Clearing after the hide lets the old phrase leave together with its box.
        if (_step) builder.AppendEffect(builder.GetHideEffect()).AppendCallback(clear);
        builder.AppendCallback(settings);
        // A step without text keeps the box away even for a new speaker.
        if (!step.IsInvisibleText) builder.JoinEffect(builder.GetShowEffect()).AppendTextEffect();
    } else if (step.IsInvisibleText) {
        builder.AppendEffect(builder.GetHideEffect()).AppendCallback(clear).AppendCallback(settings);
    } else if (!_step->IsInvisibleText) {
        builder.AppendCallback(clear).AppendCallback(settings).AppendTextEffect();
    } else {
        builder.AppendCallback(clear).AppendCallback(settings).AppendEffect(builder.GetShowEffect()).AppendTextEffect();
    }
    _step = step;
    return builder.Build();
}

void DialogueTextViewController::Reset() {
    if (auto* background = dialogueBackgroundImage.Get()) background->SetEnabled(false);
    ClearText();
    if (auto* text = dialogueText.Get()) text->SetEnabled(false);
    _tweenFactory.reset();
    _step.reset();
}

// The result is an empty sequence when the text or the config is missing, so callers can append it
// either way.
tween::Tween DialogueTextViewController::TypePhrase(const std::string& phrase) {
    engine::ui::Text* text = dialogueText.Get();
    if (!text || !viewConfig) return tween::TweenRunner::Current().CreateSequence();
    engine::Handle<engine::ui::Text> target = text;
    const auto config = viewConfig;
    auto typing = tween::TweenRunner::Current().CreateSequence();
    // The count is taken once the phrase is in the text, so tags are left out of it.
    auto count = std::make_shared<int>(0);
    // The count is shared through a pointer because the reveal's callback is created before the
    // real number is known.
    typing.AppendCallback([target, phrase, config, count] {
        if (auto* t = target.Get()) {
            t->SetSupportRichText(config->isRichTextEnabled);
            t->SetText(phrase);
            t->SetMaxVisibleCharacters(0);
            *count = t->CharacterCount();
        }
    });
    const int characters = [&] {
        // Measured now as well: the typing time is fixed when the sequence is built.
        const std::string before = text->GetText();
        const bool rich = text->SupportRichText();
        text->SetSupportRichText(config->isRichTextEnabled);
        text->SetText(phrase);
        const int n = text->CharacterCount();
        // The component still shows the previous phrase until the clear callback runs, so its text
        // and rich text flag are put back before returning.
        text->SetText(before);
        text->SetSupportRichText(rich);
        return n;
    }();
    // With 200 characters and a cap of 140, the reveal reaches 140 at k = 0.7 and stays there. The
    // small addition keeps a product such as 2.99999 from being floored to 2 when 3 is meant.
    auto reveal = tween::TweenRunner::Current().Value<float>(
        0.f, 1.f, config->TypingDuration(characters), [target, config, count](float k) {
            auto* t = target.Get();
            if (!t) return;
            const int shown = static_cast<int>(std::floor(k * *count + 1e-4f));
            t->SetMaxVisibleCharacters(std::min(shown, config->maxCharacterAmount));
        });
    // A linear ease reveals characters at an even pace.
    reveal.SetEase(tween::Ease::Linear);
    typing.Append(reveal);
    typing.SetLink([target] { return target.Get() != nullptr; });
    return typing;
}

void DialogueTextViewController::ApplySettings() {
    auto* text = dialogueText.Get();
    if (!text || !viewConfig) return;
    text->SetHorizontalOverflow(viewConfig->enableWordWrapping ? engine::ui::HorizontalWrapMode::Wrap
                                                               : engine::ui::HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(viewConfig->overflowMode);
    text->SetMaxVisibleCharacters(viewConfig->maxCharacterAmount);
}

// Empties the string only; the visible count and overflow modes stay as they were.
void DialogueTextViewController::ClearText() {
    if (auto* text = dialogueText.Get()) text->SetText("");
}

}  // namespace Meta::Dialogues::View
