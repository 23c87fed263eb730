#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Game::Player::View {

/// One trail look on the ship: shown only while its id and stage are the chosen ones.
class PlayerTrailVisualization final : public engine::Component {
public:
    std::string ID;
    int stage = 0;
};

}  // namespace Game::Player::View
