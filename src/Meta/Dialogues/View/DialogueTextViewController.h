#pragma once

#include "Meta/Dialogues/Configs/DialogueStep.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <optional>
#include <string>

namespace Meta::Dialogues::Configs {
struct DialogueViewConfig;
}
namespace Meta::Dialogues::Tweens {
class DialogueTextTweenFactory;
}

namespace Meta::Dialogues::View {

/// The speech box of the dialogue view: it comes and goes and types each phrase.
class DialogueTextViewController : public engine::Component {
public:
    DialogueTextViewController();
    ~DialogueTextViewController() override;

    std::shared_ptr<const Configs::DialogueViewConfig> viewConfig;
    engine::Handle<engine::ui::RectTransform> contentRoot;
    engine::Handle<engine::ui::Image> dialogueBackgroundImage;
    engine::Handle<engine::ui::RectTransform> dialogueBackgroundRect;
    engine::Handle<engine::ui::CanvasGroup> dialogueBackgroundCanvasGroup;
    engine::Handle<engine::ui::Text> dialogueText;

    void Prepare(const Configs::DialogueStep& first);
    /// The box's part of the step: it comes in with the first speaker or a new one, stays
    /// for the same speaker and goes for a step without text.
    tween::Sequence PlayDialogueStep(const Configs::DialogueStep& step);
    void Reset();

    /// Writes `phrase` and reveals it over the typing time, up to the most characters shown.
    tween::Tween TypePhrase(const std::string& phrase);
    void ApplySettings();
    void ClearText();

private:
    std::unique_ptr<Tweens::DialogueTextTweenFactory> _tweenFactory;
    std::optional<Configs::DialogueStep> _step;
};

}  // namespace Meta::Dialogues::View
