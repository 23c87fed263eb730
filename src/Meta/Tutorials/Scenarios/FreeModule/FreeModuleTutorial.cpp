/*
 * Assembles the free module tutorial as ten steps, numbered 0 to 9. They run from a quiet lobby
 * through the offers, the quest and the Shop button into the shop, and end on the chest. The order
 * carries state between steps: the shop locked by the scroll is still locked when the chest step
 * begins, and that step unlocks it together with the lobby.
 */
#include "Meta/Tutorials/Scenarios/FreeModule/FreeModuleTutorial.h"

#include "Meta/Tutorials/Scenarios/FreeModule/DrawOfferButtonStep.h"
#include "Meta/Tutorials/Scenarios/FreeModule/FocusOnChestStep.h"
#include "Meta/Tutorials/Scenarios/FreeModule/LaunchShopOffersStep.h"
#include "Meta/Tutorials/Scenarios/FreeModule/ScrollToChestStep.h"
#include "Meta/Tutorials/Steps/FocusOnShopMechanicStep.h"
#include "Meta/Tutorials/Steps/StartModuleDeployQuestStep.h"
#include "Meta/Tutorials/Steps/UnlockShopMechanicStep.h"
#include "Meta/Tutorials/Steps/WaitForNextFrameStep.h"
#include "Meta/Tutorials/Steps/WaitShopWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyWindowLeftStep.h"

// The steps' collaborators, which the container builds them with.
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ShopTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/di/SignalBus.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::FreeModule {

FreeModuleTutorial::FreeModuleTutorial(std::shared_ptr<Configs::FreeModuleTutorialConfig> config,
                                       std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    AddStep<Steps::WaitUntilOnlyLobbyWindowLeftStep>(0);
    AddStep<LaunchShopOffersStep>(1);
    AddStep<Steps::StartModuleDeployQuestStep>(2);
    AddStep<Steps::UnlockShopMechanicStep>(3);
    AddStep<Steps::FocusOnShopMechanicStep>(4);
    // The steps after this one work on the shop's own views, so its window has to be loaded first.
    AddStep<Steps::WaitShopWindowLoadStep>(5);
    AddStep<Steps::WaitForNextFrameStep>(6);
    // Completes within its own Run, so the scroll follows without waiting for the player.
    AddStep<DrawOfferButtonStep>(7);
    AddStep<ScrollToChestStep>(8);
    // Must stay behind the scroll, which brings the chests into view and locks the shop around the
    // card this step opens.
    AddStep<FocusOnChestStep>(9);
}

}  // namespace Meta::Tutorials::Scenarios::FreeModule
