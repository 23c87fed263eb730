/*
 * Plays dialogue steps as awaitable tasks over the character and text controllers. Prepare comes
 * first; PlayDialogueStep then joins both controllers' sequences into _sequence and waits on
 * _stepSource, which a tap, the auto-complete timer, the next step or a cancellation finishes.
 * CompleteStep is the shared way to end a step normally, while cancelling and destroying the view
 * end it as cancelled. PlayStart and PlayEnd fade the skip button and control when it accepts
 * taps.
 */
#include "Meta/Dialogues/View/DialogueView.h"

#include "Meta/Dialogues/Configs/DialogueViewConfig.h"
#include "Meta/Dialogues/View/DialogueCharacterViewController.h"
#include "Meta/Dialogues/View/DialogueTextViewController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiTweens.h"

#include <stdexcept>

namespace Meta::Dialogues::View {

// The button has to be set before Awake runs, as the listener is added nowhere else.
void DialogueView::Awake() {
    if (auto* button = skipDialogueStepButton.Get()) {
        engine::Handle<DialogueView> self = this;
        _skipListener = button->OnClick().AddListener([self] {
            if (auto* view = self.Get()) view->CompleteStep();
        });
    }
}

void DialogueView::OnDestroy() {
    _sequence.Kill();
    // Wakes a caller still awaiting the step, which would otherwise wait for a tap that cannot
    // come.
    if (_stepSource) _stepSource->TrySetCanceled();
}

void DialogueView::ShowContent() {
    if (auto* content = contentTransform.Get()) content->GetGameObject()->SetActive(true);
}

void DialogueView::HideContent() {
    if (auto* content = contentTransform.Get()) content->GetGameObject()->SetActive(false);
}

// liftPercent is a fraction: on a canvas 1000 high, 0.25 gives an offset of 750 and 0 gives 1000.
// A larger value therefore puts the regulator's top lower.
void DialogueView::Lift(float liftPercent) {
    auto* regulator = heightRegulator.Get();
    auto* canvas = canvasRect.Get();
    if (!regulator || !canvas) return;
    const float h = canvas->GetRect().height;
    engine::Vector2 offset = regulator->OffsetMax();
    offset.y = h - h * liftPercent;
    regulator->SetOffsetMax(offset);
}

void DialogueView::Prepare(const Configs::DialogueStep& first) {
    if (auto* text = textViewController.Get()) text->Prepare(first);
    if (auto* character = characterViewController.Get()) character->Prepare(first);
    if (auto* group = skipButtonDialogueCanvasGroup.Get()) group->SetAlpha(0);
    if (auto* button = skipDialogueStepButton.Get()) button->SetInteractable(false);
}

tasks::Task<void> DialogueView::FadeSkipButton(float alpha, tasks::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto* group = skipButtonDialogueCanvasGroup.Get();
    if (!group || !viewConfig) co_return;
    tween::Tween fade = engine::ui::UiTweens::Fade(group, alpha, viewConfig->dialogueAppearDuration);
    // Cancelling kills the fade, and the check after the await then reports the cancellation
    // instead of a normal finish.
    auto stop = token.Register([fade]() mutable { fade.Kill(); });
    co_await fade;
    token.ThrowIfCancellationRequested();
}

tasks::Task<void> DialogueView::PlayStart(tasks::CancellationToken token) {
    co_await FadeSkipButton(1, token);
    // Enabled after the fade, so a cancelled fade throws past this line and leaves the button off.
    if (auto* button = skipDialogueStepButton.Get()) button->SetInteractable(true);
}

tasks::Task<void> DialogueView::PlayEnd(tasks::CancellationToken token) {
    // Disabled before the fade, so no tap lands on a button that is going away.
    if (auto* button = skipDialogueStepButton.Get()) button->SetInteractable(false);
    co_await FadeSkipButton(0, token);
}

// The step is taken by reference and read before the await only; a use after it would depend on
// the caller's object still being alive.
tasks::Task<void> DialogueView::PlayDialogueStep(const Configs::DialogueStep& step, tasks::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto* character = characterViewController.Get();
    auto* text = textViewController.Get();
    if (!character || !text) throw std::logic_error("[DIALOGUE]: the dialogue view has no controllers");
    // Ends the previous step first, so its waiter finishes normally. Called after emplace, it
    // would complete the new source instead.
    CompleteStep();
    _stepSource.emplace();
    auto task = _stepSource->Task();

    auto& runner = tween::TweenRunner::Current();
    _sequence = runner.CreateSequence();
    // Both sides start together, and whatever is appended next waits for the longer one.
    _sequence.Append(character->PlayDialogueStep(step)).Join(text->PlayDialogueStep(step));
    // Without AutoComplete, the end of the sequence does not finish the step; it waits for
    // CompleteStep or a cancellation.
    if (step.AutoComplete) {
        engine::Handle<DialogueView> self = this;
        _sequence.AppendInterval(step.AutoCompleteDuration).AppendCallback([self] {
            if (auto* view = self.Get()) view->CompleteStep();
        });
    }
    engine::Handle<DialogueView> alive = this;
    _sequence.SetLink([alive] { return alive.Get() != nullptr; });
    GetTransform()->SetLocalScale({step.Scale, step.Scale, step.Scale});

    auto stop = token.Register([alive] {
        if (auto* view = alive.Get()) {
            view->_sequence.Kill();
            if (view->_stepSource) view->_stepSource->TrySetCanceled();
        }
    });
    co_await task;
}

void DialogueView::CompleteStep() {
    // Killed before the source completes: what runs after the await sees a still view.
    auto running = std::exchange(_sequence, {});
    running.Kill();
    if (_stepSource) {
        // The source is moved out and the member emptied before the result is set. If the waiter
        // resumes inside TrySetResult and starts another step, a later reset would wipe that
        // step's new source.
        auto source = std::move(*_stepSource);
        _stepSource.reset();
        source.TrySetResult();
    }
}

// Both controllers drop their factories here, so Prepare must run again before the next step or
// they throw. _sequence and _stepSource are not touched.
void DialogueView::ResetView() {
    if (auto* text = textViewController.Get()) text->Reset();
    if (auto* character = characterViewController.Get()) character->Reset();
    if (auto* group = skipButtonDialogueCanvasGroup.Get()) group->SetAlpha(0);
    if (auto* button = skipDialogueStepButton.Get()) button->SetInteractable(false);
}

void DialogueView::AddRaycastHole(engine::ui::RectTransform* rect) {
    if (auto* filter = hole.Get()) filter->Add(rect);
}

void DialogueView::ClearRaycastHoles() {
    if (auto* filter = hole.Get()) filter->Clear();
}

}  // namespace Meta::Dialogues::View
