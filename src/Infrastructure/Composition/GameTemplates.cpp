#include "Infrastructure/Composition/GameTemplates.h"

#include "Game/Background/View/StarFieldTemplates.h"
#include "Game/Camera/View/CameraTemplates.h"
#include "Game/Hud/View/GameWindowTemplate.h"
#include "Game/Input/View/JoystickViewTemplate.h"
#include "Game/MotherShip/View/MotherShipViewTemplate.h"
#include "Game/Player/View/PlayerViewTemplate.h"
#include "Meta/Lobby/View/LobbyWindowTemplate.h"
#include "packages/windows/Transitions/TransitionContainerReader.h"
#include "packages/windows/WindowTemplates.h"

namespace Infrastructure::Composition {

void GameTemplates::Register() {
    Windows::WindowTemplates::RegisterContainer(
        Windows::Transitions::TransitionContainerReader::Load("windows/transitions", "default"));
    Game::Hud::View::GameWindowTemplate::Register();
    Meta::Lobby::View::LobbyWindowTemplate::Register();
    Game::Camera::View::CameraTemplates::Register();
    Game::Background::View::StarFieldTemplates::Register();
    Game::Player::View::PlayerViewTemplate::Register();
    Game::Input::View::JoystickViewTemplate::Register();
    Game::MotherShip::View::MotherShipViewTemplate::Register();
}

}  // namespace Infrastructure::Composition
