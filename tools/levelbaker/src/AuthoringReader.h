#pragma once

#include "PlanetAuthoring.h"

#include <string>

namespace LevelBaker {

/// Reads tools/levelbaker/planets/<id>.json; ConfigError names the bad value.
class AuthoringReader {
public:
    static PlanetAuthoring Load(const std::string& path);
};

}  // namespace LevelBaker
