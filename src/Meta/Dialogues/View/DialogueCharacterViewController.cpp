/*
 * Swaps the speaker's portrait between steps and builds the tween that goes with the swap. Prepare
 * creates both factories and must come before PlayDialogueStep, which compares the step with the
 * previous one and returns a sequence for its caller to play. SetPortrait runs as a callback
 * inside that sequence. Reset drops the factories, after which Prepare is needed again.
 */
#include "Meta/Dialogues/View/DialogueCharacterViewController.h"

#include "Meta/Dialogues/Configs/CharacterDatabase.h"
#include "Meta/Dialogues/Configs/DialogueViewConfig.h"
#include "Meta/Dialogues/Factories/CharacterFactory.h"
#include "Meta/Dialogues/Tweens/DialogueCharacterTweenFactory.h"
#include "Meta/Dialogues/View/CharacterView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <stdexcept>

namespace Meta::Dialogues::View {

// Defined here, where both factories are complete types: the header only declares them, and
// unique_ptr needs the full type to delete them.
DialogueCharacterViewController::DialogueCharacterViewController() = default;
DialogueCharacterViewController::~DialogueCharacterViewController() = default;

void DialogueCharacterViewController::Prepare(const Configs::DialogueStep& first) {
    if (!viewConfig || !database) throw std::logic_error("[DIALOGUE]: the character view has no configs");
    _factory = std::make_unique<Factories::CharacterFactory>(database);
    _tweenFactory = std::make_unique<Tweens::DialogueCharacterTweenFactory>(viewConfig, *this);
    // With no last step, the next one counts as a first speaker and comes in without a hide.
    _step.reset();
    _tweenFactory->Create(first).Prepare();
}

tween::Sequence DialogueCharacterViewController::PlayDialogueStep(const Configs::DialogueStep& step) {
    if (!_tweenFactory) throw std::logic_error("[DIALOGUE]: the character view was not prepared");
    auto builder = _tweenFactory->Create(step);
    engine::Handle<DialogueCharacterViewController> self = this;
    auto setPortrait = [self, step] {
        if (auto* c = self.Get()) c->SetPortrait(step);
    };
    if (!_step) {
        builder.AppendCallback(setPortrait).AppendEffect(builder.GetShowEffect());
    } else if (_step->Character.Id == step.Character.Id) {
        builder.AppendCallback(setPortrait);
    } else {
        // The hide runs with the incoming step's effect and side.
        builder.AppendEffect(builder.GetHideEffect()).AppendCallback(setPortrait).AppendEffect(builder.GetShowEffect());
    }
    // Recorded when the sequence is built, not when it has played.
    _step = step;
    return builder.Build();
}

void DialogueCharacterViewController::SetPortrait(const Configs::DialogueStep& step) {
    if (auto* old = _portrait.Get()) engine::Object::Destroy(old->GetGameObject());
    // Cleared before the factory test, so Portrait() gives null if the callback runs after Reset.
    _portrait = {};
    if (!_factory) return;
    auto* portraitRect = characterPortraitRect.Get();
    _portrait = _factory->Create(step.Character, portraitRect ? portraitRect->GetTransform() : GetTransform());
    const float side = step.Position == CharacterPosition::Left ? 1.f : -1.f;
    // The template nests the portrait rectangle in the anchor. A -1 on the anchor swaps the side
    // the portrait stands on, and the -1 on the portrait turns its image back, as -1 times -1 is
    // 1.
    for (auto* rect : {characterAnchorRect.Get(), portraitRect}) {
        if (!rect) continue;
        engine::Vector3 s = rect->GetTransform()->LocalScale();
        s.x = side;
        rect->GetTransform()->SetLocalScale(s);
    }
}

void DialogueCharacterViewController::Reset() {
    _factory.reset();
    _tweenFactory.reset();
    _step.reset();
}

}  // namespace Meta::Dialogues::View
