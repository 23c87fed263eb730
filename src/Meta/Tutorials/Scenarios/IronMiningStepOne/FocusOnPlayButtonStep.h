/*
 * Declares a step that decorates the Play button and listens for its click without restricting the
 * player. Its services come in through the Inject list, and the hand it creates is held by a
 * handle until the step ends or is disposed of.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/IronMiningStepOneTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Meta::Lobby::Services {
// Named only through pointers and handles in this header, so the full types are left to the source
// file.
class LobbyActionTransmitter;
}
namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
}
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
}

namespace Meta::Tutorials::Scenarios::IronMiningStepOne {

/// Play shines under the hand; no shade and no lock, the lobby stays usable. Completes on
/// a tap on Play.
class FocusOnPlayButtonStep final : public Base::TutorialStepBase<Configs::IronMiningStepOneTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::IronMiningStepOneTutorialConfig>,
                            std::shared_ptr<Lobby::Services::LobbyActionTransmitter>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory>>;
    FocusOnPlayButtonStep(std::shared_ptr<Configs::IronMiningStepOneTutorialConfig> config,
                          std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
                          std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                          std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory);

    void Run() override;
    void End() override;

protected:
    // Does the same clean-up as End, so the shine and the hand do not outlive a step that is
    // dropped midway.
    void OnDispose() override { CleanUp(); }

private:
    // May be called twice or without a Run: it switches the shine off again and skips an empty
    // hand.
    void CleanUp();

    std::shared_ptr<Lobby::Services::LobbyActionTransmitter> _lobbyActions;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    // Empty before Run and after CleanUp; in between it refers to the hand this step has to
    // dispose of.
    engine::Handle<Hud::View::TutorialClickAnimation> _hand;
};

}  // namespace Meta::Tutorials::Scenarios::IronMiningStepOne
