#pragma once

#include "platform/math/Color.h"

#include <string>

namespace Meta::Shuttles::Configs {

/// One row of the stars table: how a shuttle with that many stars looks and mines.
struct ShuttleInfoToStars {
    float Multiplier = 1.f;
    /// Sprite resource name.
    std::string Icon;
    engine::Color Color = engine::Color::White();
};

}  // namespace Meta::Shuttles::Configs
