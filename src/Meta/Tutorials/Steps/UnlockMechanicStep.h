/*
 * Shows the unlock presentation for the feature a derived class names, and completes when that
 * presentation's task finishes. Run reopens the lobby, starts the presentation, hands its task to
 * AwaitPresentation and fades the shade in without waiting. Completion therefore comes later from
 * the coroutine, and only if the step's token has not been cancelled by then.
 */
#pragma once

#include "Meta/LockButton/FeatureType.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "platform/di/Args.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

/// Unlocks a lobby feature through its presentation popup over the darkened lobby and
/// completes when the presentation is done.
template <class TConfig>
class UnlockMechanicStep : public Base::TutorialStepBase<TConfig> {
public:
    using Inject =
        di::Args<std::shared_ptr<TConfig>, std::shared_ptr<LockButton::Services::LockButtonPresentationService>,
                 std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                 std::shared_ptr<Hud::Services::TutorialShadeService>>;
    UnlockMechanicStep(std::shared_ptr<TConfig> config,
                       std::shared_ptr<LockButton::Services::LockButtonPresentationService> presentation,
                       std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                       std::shared_ptr<Hud::Services::TutorialShadeService> shade)
        : Base::TutorialStepBase<TConfig>(std::move(config)), _presentation(std::move(presentation)),
          _lobby(std::move(lobby)), _shade(std::move(shade)) {
        if (!_presentation || !_lobby || !_shade)
            throw std::invalid_argument("UnlockMechanicStep needs the presentation, the lobby and the shade");
    }

    void Run() override {
        Base::TutorialStepBase<TConfig>::Run();
        // An earlier step may have left the lobby locked, as TalentMechanicStepBase does.
        _lobby->MakeInteractive(true);
        // The step's token is taken now and passed along, so the coroutine judges the run that
        // started it.
        AwaitPresentation(_presentation->ShowPresentation(FeatureType()), this->StepToken()).Forget();
        _shade->FadeIn();
    }

protected:
    virtual LockButton::FeatureType FeatureType() const = 0;

private:
    // The presentation's task knows no token: the step's token tells whether it still runs.
    tasks::Task<void> AwaitPresentation(tasks::Task<void> presentation, tasks::CancellationToken token) {
        co_await presentation;
        // Checked before the step is touched: a presentation that finishes after cancellation must
        // not complete it.
        if (token.IsCancellationRequested()) co_return;
        this->SetCompleted();
    }

    std::shared_ptr<LockButton::Services::LockButtonPresentationService> _presentation;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
};

}  // namespace Meta::Tutorials::Steps
