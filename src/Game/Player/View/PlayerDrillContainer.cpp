/*
 * Switches the drill looks through the shared helper, changes the type of the drill's body and
 * resets the drill's local pose.
 */
#include "Game/Player/View/PlayerDrillContainer.h"

#include "Game/Player/View/VisualizationSwitch.h"
#include "platform/engine/Transform.h"

namespace Game::Player::View {

void PlayerDrillContainer::SwitchDrill(const std::string& id, int stage) { SwitchVisualizations(drills, id, stage); }

// A kinematic body does not react to forces, so contacts stop pushing it.
void PlayerDrillContainer::DisableRb() { rb.SetType(engine::BodyType2D::Kinematic); }

void PlayerDrillContainer::EnableRb() { rb.SetType(engine::BodyType2D::Dynamic); }

void PlayerDrillContainer::LateUpdate() {
    GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
}

}  // namespace Game::Player::View
