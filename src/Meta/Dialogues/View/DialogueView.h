#pragma once

#include "Meta/Dialogues/Configs/DialogueStep.h"
#include "UI/Components/RaycastHole.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <optional>

namespace Meta::Dialogues::Configs {
struct DialogueViewConfig;
}

namespace Meta::Dialogues::View {

class DialogueCharacterViewController;
class DialogueTextViewController;

/// The dialogue on screen: a portrait, a speech box and a skip button over a raycast
/// blocker whose holes let touches through to highlighted widgets.
class DialogueView : public engine::Component {
public:
    std::shared_ptr<const Configs::DialogueViewConfig> viewConfig;
    engine::Handle<engine::ui::Button> skipDialogueStepButton;
    engine::Handle<engine::ui::CanvasGroup> skipButtonDialogueCanvasGroup;
    engine::Handle<engine::ui::RectTransform> contentTransform;
    engine::Handle<DialogueCharacterViewController> characterViewController;
    engine::Handle<DialogueTextViewController> textViewController;
    engine::Handle<engine::ui::RectTransform> canvasRect;
    engine::Handle<engine::ui::RectTransform> heightRegulator;
    engine::Handle<::UI::Components::RaycastHole> hole;

    void ShowContent();
    void HideContent();
    /// Lifts the box: the regulator's top is `liftPercent` of the canvas height below its top.
    void Lift(float liftPercent);
    /// Ready for a dialogue starting with `first`; the skip button hidden and off.
    void Prepare(const Configs::DialogueStep& first);
    /// The skip button fades in, then takes taps.
    tasks::Task<void> PlayStart(tasks::CancellationToken token);
    /// Plays the step until a tap on the skip button or its auto-completion.
    tasks::Task<void> PlayDialogueStep(const Configs::DialogueStep& step, tasks::CancellationToken token);
    /// The skip button stops taking taps, then fades out.
    tasks::Task<void> PlayEnd(tasks::CancellationToken token);
    /// Ends the running step where it is (a phrase still typing stays as far as it got).
    void CompleteStep();
    void ResetView();

    void AddRaycastHole(engine::ui::RectTransform* rect);
    void ClearRaycastHoles();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    tasks::Task<void> FadeSkipButton(float alpha, tasks::CancellationToken token);

    tween::Sequence _sequence;
    std::optional<tasks::CompletionSource<void>> _stepSource;
    engine::ui::UiEvent<>::ListenerId _skipListener = 0;
};

}  // namespace Meta::Dialogues::View
