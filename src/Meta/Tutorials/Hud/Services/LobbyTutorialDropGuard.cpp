/*
 * Unlocks the lobby and the global map and fades the shade out whenever the tutorial service
 * reports a dropped tutorial. It listens from Initialize until Dispose and holds no state but that
 * subscription.
 */
#include "Meta/Tutorials/Hud/Services/LobbyTutorialDropGuard.h"

#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Services/TutorialService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Hud::Services {

// All four services are required, so GiveBack can use them without checks.
LobbyTutorialDropGuard::LobbyTutorialDropGuard(std::shared_ptr<Tutorials::Services::TutorialService> tutorials,
                                               std::shared_ptr<Controllers::LobbyTutorialHUDController> lobby,
                                               std::shared_ptr<Controllers::GlobalMapTutorialHUDController> map,
                                               std::shared_ptr<TutorialShadeService> shade)
    : _tutorials(std::move(tutorials)), _lobby(std::move(lobby)), _map(std::move(map)), _shade(std::move(shade)) {
    if (!_tutorials || !_lobby || !_map || !_shade)
        throw std::invalid_argument("LobbyTutorialDropGuard needs the tutorials, the lobby, the map and the shade");
}

void LobbyTutorialDropGuard::Initialize() {
    // The handler ignores which tutorial was dropped, since the same things are given back for any
    // of them. It captures this as a bare pointer, so the subscription must not outlive the guard.
    _dropped = _tutorials->OnDropped().Subscribe([this](const std::string&) { GiveBack(); });
}

void LobbyTutorialDropGuard::Dispose() { _dropped.Reset(); }

// Doesn't look at what was actually locked: it sets the open state outright, so a repeated drop
// asks for the same end state.
void LobbyTutorialDropGuard::GiveBack() const {
    // Each answers nothing while its screen is not open (the scene ending).
    _lobby->MakeInteractive(true);
    _map->MakeInteractive(true);
    _shade->FadeOut();
}

}  // namespace Meta::Tutorials::Hud::Services
