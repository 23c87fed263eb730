/*
 * Hands its trail list to the look switch it shares with the drills.
 */
#include "Game/Player/View/PlayerTrailsContainer.h"

#include "Game/Player/View/VisualizationSwitch.h"

namespace Game::Player::View {

void PlayerTrailsContainer::SwitchTrail(const std::string& id, int stage) { SwitchVisualizations(trails, id, stage); }

}  // namespace Game::Player::View
