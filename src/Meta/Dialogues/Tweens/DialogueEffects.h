#pragma once

#include "Meta/Dialogues/CharacterPosition.h"
#include "Meta/Dialogues/DialogueEffect.h"
#include "platform/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace Meta::Dialogues::Tweens {

/// The two ways a portrait or a text box comes and goes: sliding its rectangle in from
/// the side by `position` screen widths, or fading its canvas group. Every other effect
/// value throws std::out_of_range.
class DialogueEffects {
public:
    static void Prepare(DialogueEffect effect, CharacterPosition position, engine::ui::RectTransform* rect,
                        engine::ui::CanvasGroup* group);
    static tween::Tween Show(DialogueEffect effect, CharacterPosition position, engine::ui::RectTransform* rect,
                             engine::ui::CanvasGroup* group, float duration);
    static tween::Tween Hide(DialogueEffect effect, CharacterPosition position, engine::ui::RectTransform* rect,
                             engine::ui::CanvasGroup* group, float duration);
};

}  // namespace Meta::Dialogues::Tweens
