#pragma once

#include "Meta/Dialogues/Configs/DialogueStep.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <optional>

namespace Meta::Dialogues::Configs {
struct CharacterDatabase;
struct DialogueViewConfig;
}  // namespace Meta::Dialogues::Configs
namespace Meta::Dialogues::Factories {
class CharacterFactory;
}
namespace Meta::Dialogues::Tweens {
class DialogueCharacterTweenFactory;
}

namespace Meta::Dialogues::View {

class CharacterView;

/// The speaker's side of the dialogue view: which portrait shows and how it comes and goes.
class DialogueCharacterViewController : public engine::Component {
public:
    DialogueCharacterViewController();
    ~DialogueCharacterViewController() override;

    std::shared_ptr<const Configs::DialogueViewConfig> viewConfig;
    std::shared_ptr<const Configs::CharacterDatabase> database;
    engine::Handle<engine::ui::CanvasGroup> characterImageCanvasGroup;
    engine::Handle<engine::ui::RectTransform> characterAnchorRect;
    engine::Handle<engine::ui::RectTransform> characterPortraitRect;

    /// Ready for a dialogue that starts with `first`.
    void Prepare(const Configs::DialogueStep& first);
    /// The portrait's part of the step: the first speaker comes in, the same one only
    /// changes pose or emotion, another one replaces the last.
    tween::Sequence PlayDialogueStep(const Configs::DialogueStep& step);
    /// Replaces the portrait with the step's, mirrored for the right side.
    void SetPortrait(const Configs::DialogueStep& step);
    void Reset();

    CharacterView* Portrait() const { return _portrait.Get(); }

private:
    engine::Handle<CharacterView> _portrait;
    std::unique_ptr<Factories::CharacterFactory> _factory;
    std::unique_ptr<Tweens::DialogueCharacterTweenFactory> _tweenFactory;
    std::optional<Configs::DialogueStep> _step;
};

}  // namespace Meta::Dialogues::View
