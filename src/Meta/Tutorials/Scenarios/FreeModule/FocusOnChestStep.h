#pragma once

#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Meta::Chests::Services {
class ChestService;
}
namespace Meta::Shop::View {
class ChestCard;
}
namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
class ShopTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
}

namespace Meta::Tutorials::Scenarios::FreeModule {

/// The shade closes in on the tutorial's chest card, whose chest opens for free and drops
/// only the tutorial's module; then a hand and a dialogue point at it. Completes when that
/// chest was opened. However the step ends, the shop's chests are back to their own rules;
/// the lobby, locked since the Shop button was pointed at, is unlocked with the shop.
class FocusOnChestStep final : public Steps::DialogableStep<Configs::FreeModuleTutorialConfig> {
public:
    using Inject = di::Args<
        std::shared_ptr<Configs::FreeModuleTutorialConfig>, std::shared_ptr<Dialogues::Services::IDialogueService>,
        std::shared_ptr<Chests::Services::ChestService>, std::shared_ptr<Hud::Controllers::ShopTutorialHUDController>,
        std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
        std::shared_ptr<Hud::Services::TutorialShadeService>, std::shared_ptr<Hud::Factories::TutorialHudFactory>>;
    FocusOnChestStep(std::shared_ptr<Configs::FreeModuleTutorialConfig> config,
                     std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                     std::shared_ptr<Chests::Services::ChestService> chests,
                     std::shared_ptr<Hud::Controllers::ShopTutorialHUDController> shop,
                     std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                     std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                     std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory);

    void Run() override;
    void End() override;

protected:
    void OnDispose() override;

private:
    tasks::Task<void> Focus(tasks::CancellationToken token);
    void Restore();

    std::shared_ptr<Chests::Services::ChestService> _chests;
    std::shared_ptr<Hud::Controllers::ShopTutorialHUDController> _shop;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    engine::Handle<Shop::View::ChestCard> _card;
    engine::Handle<Hud::View::TutorialClickAnimation> _hand;
    bool _restored = true;
};

}  // namespace Meta::Tutorials::Scenarios::FreeModule
