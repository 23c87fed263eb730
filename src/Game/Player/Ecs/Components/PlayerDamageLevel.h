/*
 * The ship's damage level, a whole number totalled separately from the float in PlayerDamage.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Player::Ecs::Components {

struct PlayerDamageLevel {
    int Level = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Level", &PlayerDamageLevel::Level)};
};

}  // namespace Game::Player::Ecs::Components
