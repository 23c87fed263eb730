/*
 * Declares the step that completes when a module lands in an active slot. Run stores a snapshot of
 * the slots and SlotGotAModule measures later states against it, so the snapshot has to exist
 * before the first comparison.
 */
#pragma once

#include "Meta/Modules/Data/ModulesSaveData.h"
#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Meta::Modules::Services {
// Named here without their headers; the members hold them through shared_ptr or Handle.
class ModulesService;
}
namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
class ModuleTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
}

namespace Meta::Tutorials::Scenarios::ModuleDeploy {

/// Points at the info panel's equip button, the only thing of the window that can be
/// touched; completes when a module went into an active slot (other changes of the
/// modules do not count).
class ModuleEquipStep final : public Base::TutorialStepBase<Configs::ModuleDeployTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::ModuleDeployTutorialConfig>,
                            std::shared_ptr<Modules::Services::ModulesService>,
                            std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory>>;
    // Same order as Inject. A null among the four services throws std::invalid_argument; the
    // config goes to the base.
    ModuleEquipStep(std::shared_ptr<Configs::ModuleDeployTutorialConfig> config,
                    std::shared_ptr<Modules::Services::ModulesService> modulesService,
                    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules,
                    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory);

    // Leaves the window locked except for the equip button until End.
    void Run() override;
    void End() override;

private:
    // True if some slot holds a module that it did not hold at Run; emptied slots are passed over.
    bool SlotGotAModule();

    // Source of both the slot contents and the update event.
    std::shared_ptr<Modules::Services::ModulesService> _modulesService;
    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> _modules;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    // Tested for null before use, and emptied by End.
    engine::Handle<Hud::View::TutorialClickAnimation> _hand;
    // Slot contents by category as Run found them; updates do not change it.
    Modules::Data::ActiveModulesMap _slotsAtRun;
};

}  // namespace Meta::Tutorials::Scenarios::ModuleDeploy
