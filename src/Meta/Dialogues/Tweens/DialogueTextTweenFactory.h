/*
 * Binds the text view's config and controller once, leaving the step as the one thing that differs
 * between builders.
 */
#pragma once

#include "Meta/Dialogues/Tweens/DialogueTextTweenBuilder.h"

#include <memory>

namespace Meta::Dialogues::Tweens {

/// Hands out a fresh builder for each step of one dialogue.
class DialogueTextTweenFactory {
public:
    DialogueTextTweenFactory(std::shared_ptr<const Configs::DialogueViewConfig> config,
                             View::DialogueTextViewController& controller)
        : _config(std::move(config)), _controller(controller) {}

    // A null config gets through the factory's constructor and throws std::invalid_argument here,
    // from the builder's base.
    DialogueTextTweenBuilder Create(const Configs::DialogueStep& step) const {
        return DialogueTextTweenBuilder(step, _config, _controller);
    }

private:
    std::shared_ptr<const Configs::DialogueViewConfig> _config;
    View::DialogueTextViewController& _controller;
};

}  // namespace Meta::Dialogues::Tweens
