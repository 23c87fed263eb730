/*
 * Keeps the config and controller that one dialogue shares, so a caller needs just the step to get
 * a builder with a sequence of its own.
 */
#pragma once

#include "Meta/Dialogues/Tweens/DialogueCharacterTweenBuilder.h"

#include <memory>

namespace Meta::Dialogues::Tweens {

/// Hands out a fresh builder for each step of one dialogue.
class DialogueCharacterTweenFactory {
public:
    DialogueCharacterTweenFactory(std::shared_ptr<const Configs::DialogueViewConfig> config,
                                  View::DialogueCharacterViewController& controller)
        : _config(std::move(config)), _controller(controller) {}

    DialogueCharacterTweenBuilder Create(const Configs::DialogueStep& step) const {
        return DialogueCharacterTweenBuilder(step, _config, _controller);
    }

private:
    std::shared_ptr<const Configs::DialogueViewConfig> _config;
    // A plain reference is enough: DialogueCharacterViewController owns this factory and passes
    // itself in.
    View::DialogueCharacterViewController& _controller;
};

}  // namespace Meta::Dialogues::Tweens
