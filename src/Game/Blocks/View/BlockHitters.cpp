/*
 * Classifies a game object by the first hitter component found on it: one with both an orb and a
 * rocket view counts as an orb. A caller can then fetch the matching component without a null
 * test.
 */
#include "Game/Blocks/View/BlockHitters.h"

#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/Orbs/View/OrbView.h"
#include "Game/Player/View/PlayerDrillContainer.h"
#include "Game/Rockets/View/RocketView.h"
#include "platform/engine/GameObject.h"

namespace Game::Blocks::View {

BlockHitters::Kind BlockHitters::KindOf(const engine::GameObject& object) {
    if (object.GetComponent<Player::View::PlayerDrillContainer>()) return Kind::Drill;
    if (object.GetComponent<Orbs::View::OrbView>()) return Kind::Orb;
    if (object.GetComponent<Rockets::View::RocketView>()) return Kind::Rocket;
    if (object.GetComponent<LaserRay::View::LaserRayView>()) return Kind::LaserRay;
    return Kind::None;
}

}  // namespace Game::Blocks::View
