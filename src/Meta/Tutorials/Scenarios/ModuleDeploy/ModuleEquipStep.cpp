/*
 * Has the player press the equip button and watches the active slots for the result. Run places
 * the hand, narrows input to that button, records the slots and subscribes to module updates. Each
 * update is compared with the record and completes the step if a slot holds a new module. End
 * unlocks the window and lobby and disposes the hand.
 */
#include "Meta/Tutorials/Scenarios/ModuleDeploy/ModuleEquipStep.h"

#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::ModuleDeploy {

ModuleEquipStep::ModuleEquipStep(std::shared_ptr<Configs::ModuleDeployTutorialConfig> config,
                                 std::shared_ptr<Modules::Services::ModulesService> modulesService,
                                 std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules,
                                 std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                 std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory)
    : TutorialStepBase(std::move(config)), _modulesService(std::move(modulesService)), _modules(std::move(modules)),
      _lobby(std::move(lobby)), _hudFactory(std::move(hudFactory)) {
    if (!_modulesService || !_modules || !_lobby || !_hudFactory)
        throw std::invalid_argument("ModuleEquipStep needs the modules, their window, the lobby and the HUD factory");
}

void ModuleEquipStep::Run() {
    TutorialStepBase::Run();
    _hand = _hudFactory->CreateClickAnimation(_modules->GetEquipButtonClickAnchor());
    if (auto* hand = _hand.Get()) hand->Run();
    _modules->MakeInteractive(false);
    // Follows the general lock, which would otherwise switch this button off as well.
    _modules->MakeEquipmentButtonInteractive(true);
    // Taken before subscribing, so the first update already has something to compare with.
    _slotsAtRun = _modulesService->ActiveModuleSlots();
    Keep(_modulesService->ModulesUpdated().Subscribe([this] {
        if (SlotGotAModule()) SetCompleted();
    }));
}

void ModuleEquipStep::End() {
    TutorialStepBase::End();
    _lobby->MakeInteractive(true);
    _modules->MakeInteractive(true);
    if (auto* hand = _hand.Get()) hand->Dispose();
    _hand = {};
}

// Example: at Run slot A holds m1 and B is empty. Putting m2 into B, or in place of m1 in A,
// returns true; emptying A returns false, as does an update that leaves both slots alone.
bool ModuleEquipStep::SlotGotAModule() {
    for (const auto& [category, module] : _modulesService->ActiveModuleSlots()) {
        if (!module) continue;
        const auto before = _slotsAtRun.find(category);
        // A category missing from the record counts as having been empty.
        if (before == _slotsAtRun.end() || before->second != module) return true;
    }
    return false;
}

}  // namespace Meta::Tutorials::Scenarios::ModuleDeploy
