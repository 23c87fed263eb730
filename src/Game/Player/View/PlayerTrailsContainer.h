#pragma once

#include <string>
#include <vector>

#include "Game/Player/View/PlayerTrailVisualization.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Game::Player::View {

/// The ship's trail looks.
class PlayerTrailsContainer final : public engine::Component {
public:
    /// Editor data: every trail look, in any order.
    std::vector<engine::Handle<PlayerTrailVisualization>> trails;

    /// Shows the trails of exactly this id and stage, hides the rest.
    void SwitchTrail(const std::string& id, int stage);
};

}  // namespace Game::Player::View
