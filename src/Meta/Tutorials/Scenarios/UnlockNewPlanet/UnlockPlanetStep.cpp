/*
 * Waits for a planet to be bought, steering the player to the popup's open button. Run completes
 * at once if the configured planet is already open; otherwise it notes which planets are owned,
 * subscribes to openings and tries to set the popup up. Tick repeats that try until the popup
 * gives an anchor for the hand. End and OnDispose share CleanUp, which also unlocks the lobby and
 * the map that an earlier step locked.
 */
#include "Meta/Tutorials/Scenarios/UnlockNewPlanet/UnlockPlanetStep.h"

#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyPlanetTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::UnlockNewPlanet {

UnlockPlanetStep::UnlockPlanetStep(std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig> config,
                                   std::shared_ptr<Planets::Providers::PlayerPlanetsProvider> planets,
                                   std::shared_ptr<Hud::Controllers::LobbyPlanetTutorialHUDController> popup,
                                   std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                   std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
                                   std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory)
    : TutorialStepBase(std::move(config)), _planets(std::move(planets)), _popup(std::move(popup)),
      _lobby(std::move(lobby)), _map(std::move(map)), _hudFactory(std::move(hudFactory)) {
    if (!_planets || !_popup || !_lobby || !_map || !_hudFactory)
        throw std::invalid_argument(
            "UnlockPlanetStep needs the planets, the popup, the lobby, the map and the HUD factory");
}

void UnlockPlanetStep::Run() {
    TutorialStepBase::Run();
    // Already bought (before the tutorial, or through the popup the planet tap opened): there
    // is nothing left to buy, and waiting would keep the lobby and the map locked for good.
    if (_planets->IsOpenedPlanet(Config().PlanetId)) {
        SetCompleted();
        return;
    }
    const auto& owned = _planets->OpenedPlanets();
    // A copy, so a purchase that changes the provider's collection leaves it alone. With A and B
    // owned, a later event for B is ignored, while one for C completes the step if the provider
    // reports C as open.
    _ownedAtRun = {owned.begin(), owned.end()};
    // Only a purchase that went through counts: the planet is owned now and was not before.
    Keep(_planets->OnOpenPlanet().Subscribe([this](const std::string& planetId) {
        if (!_ownedAtRun.contains(planetId) && _planets->IsOpenedPlanet(planetId)) SetCompleted();
    }));
    TrySetUpPopup();
}

void UnlockPlanetStep::Tick() {
    if (!_popupSetUp) TrySetUpPopup();
}

void UnlockPlanetStep::TrySetUpPopup() {
    Hud::View::ITutorialClickAnchor* anchor = _popup->GetOpenPlanetButtonClickAnchor();
    if (!anchor) return;  // not open yet
    // Set once the anchor exists, so Tick stops trying and no second hand is created.
    _popupSetUp = true;
    _popup->MakeInteractive(false);
    // Comes after the whole popup is locked; in the other order the lock would cover this button
    // too.
    _popup->MakeInteractiveOpenPlanetButton(true);
    _popup->RunOpenPlanetButtonShine(true);
    _hand = _hudFactory->CreateClickAnimation(anchor);
    if (auto* hand = _hand.Get()) hand->Run();
}

void UnlockPlanetStep::End() {
    TutorialStepBase::End();
    CleanUp();
}

void UnlockPlanetStep::CleanUp() {
    if (_cleanedUp) return;
    _cleanedUp = true;
    if (auto* hand = _hand.Get()) hand->Dispose();
    _hand = {};
    // Done even when the popup never opened: the lobby and map locks came from ZoomToPlanetStep,
    // not from this step.
    _lobby->MakeInteractive(true);
    _map->MakeInteractive(true);
    _popup->MakeInteractive(true);
    _popup->RunOpenPlanetButtonShine(false);
}

}  // namespace Meta::Tutorials::Scenarios::UnlockNewPlanet
