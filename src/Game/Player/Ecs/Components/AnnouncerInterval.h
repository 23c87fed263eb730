/*
 * The ship's announcer interval, which InitAnnouncerIntervalSystem overwrites with the configured
 * total while it leaves LastShowTime as it is.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Player::Ecs::Components {

struct AnnouncerInterval {
    float Interval = 0;
    float LastShowTime = 0;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("Interval", &AnnouncerInterval::Interval),
                   ::Ecs::Authoring::Field("LastShowTime", &AnnouncerInterval::LastShowTime)};
};

}  // namespace Game::Player::Ecs::Components
