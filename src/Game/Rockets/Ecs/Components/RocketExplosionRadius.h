/*
 * The radius CreateRocketsSystem hands to each rocket at launch; zero until authored.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Rockets::Ecs::Components {

struct RocketExplosionRadius {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &RocketExplosionRadius::Value)};
};

}  // namespace Game::Rockets::Ecs::Components
