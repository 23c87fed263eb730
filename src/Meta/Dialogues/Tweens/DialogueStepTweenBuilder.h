/*
 * Collects callbacks and tweens into a sequence that is created with the builder and handed out by
 * Build. The base holds the step, config and controller, and a derived builder makes the effects
 * from them. The sequence is not renewed after Build, so each step needs a builder of its own.
 */
#pragma once

#include "Meta/Dialogues/Configs/DialogueStep.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Meta::Dialogues::Configs {
struct DialogueViewConfig;
}

namespace Meta::Dialogues::Tweens {

/// The sequence both sides of a dialogue step (character and text) are built into, in the order
/// the calls come; `TSelf` is the side's builder, so the calls chain on it.
template <class TSelf, class TController>
class DialogueStepTweenBuilder {
public:
    static constexpr float ONE = 1;
    static constexpr float ZERO = 0;

    TSelf& AppendCallback(std::function<void()> callback) {
        _sequence.AppendCallback(std::move(callback));
        return Self();
    }
    TSelf& PrependCallback(std::function<void()> callback) {
        _sequence.PrependCallback(std::move(callback));
        return Self();
    }
    TSelf& AppendEffect(const tween::Tween& effect) {
        _sequence.Append(effect);
        return Self();
    }
    TSelf& JoinEffect(const tween::Tween& effect) {
        _sequence.Join(effect);
        return Self();
    }
    TSelf& PrependEffect(const tween::Tween& effect) {
        _sequence.Prepend(effect);
        return Self();
    }
    /// The sequence, linked to the controller's object.
    tween::Sequence Build() {
        // The link captures its own handle and not the builder, which is a local in
        // PlayDialogueStep and is gone by the time the sequence plays.
        engine::Handle<TController> controller = _controller;
        _sequence.SetLink([controller] { return controller.Get() != nullptr; });
        return _sequence;
    }

protected:
    DialogueStepTweenBuilder(const char* name, Configs::DialogueStep step,
                             std::shared_ptr<const Configs::DialogueViewConfig> config, TController& controller)
        : _step(std::move(step)), _config(std::move(config)), _controller(&controller),
          _sequence(tween::TweenRunner::Current().CreateSequence()) {
        // Throwing here lets the derived builders read _config without a null test of their own.
        // The name tells which side was set up wrongly.
        if (!_config) throw std::invalid_argument(std::string(name) + " needs the view config");
    }

    Configs::DialogueStep _step;
    std::shared_ptr<const Configs::DialogueViewConfig> _config;
    engine::Handle<TController> _controller;
    tween::Sequence _sequence;

private:
    // The cast holds only while TSelf is the class that derives from this base; naming another
    // class there would make it undefined behaviour.
    TSelf& Self() { return static_cast<TSelf&>(*this); }
};

}  // namespace Meta::Dialogues::Tweens
