#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace GameTime::Services {
class TimeService;
}
namespace Meta::Tutorials::Hud::Controllers {
class TalentsTutorialHUDController;
}
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
}

namespace Meta::Tutorials::Steps {

/// Waits for the talents window to close; a player who lingers for the exit timer gets a
/// hand on the exit button (once). A timer of 0 shows no hand.
class FocusOnTalentWindowExitStep final : public Base::TutorialStepBase<Configs::TutorialConfig> {
public:
    using Inject =
        di::Args<std::shared_ptr<Configs::TutorialConfig>, std::shared_ptr<Hud::Factories::TutorialHudFactory>,
                 std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController>,
                 std::shared_ptr<GameTime::Services::TimeService>,
                 std::shared_ptr<Hud::Services::TutorialShadeService>>;
    FocusOnTalentWindowExitStep(std::shared_ptr<Configs::TutorialConfig> config,
                                std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                                std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> talents,
                                std::shared_ptr<GameTime::Services::TimeService> time,
                                std::shared_ptr<Hud::Services::TutorialShadeService> shade);

    /// Seconds before the hand appears; the scenarios pass their ClickOnExitTimer.
    void SetExitAnimationTimer(float seconds) { _exitTimer = seconds; }

    void Run() override;
    void Tick() override;
    void End() override;

protected:
    /// The hand goes with a tutorial that is dropped while it waits.
    void OnDispose() override;

private:
    bool CheckClosed();
    void DisposeHand();
    void ShowHand();

    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> _talents;
    std::shared_ptr<GameTime::Services::TimeService> _time;
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    float _exitTimer = 0.f;
    bool _handShown = false;
    engine::Handle<Hud::View::TutorialClickAnimation> _hand;
};

}  // namespace Meta::Tutorials::Steps
