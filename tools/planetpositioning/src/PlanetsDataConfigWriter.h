#pragma once

#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfig.h"

#include <string>

namespace PlanetPositioning {

/// The global map's planet list in the form its reader takes.
class PlanetsDataConfigWriter {
public:
    static std::string Write(const Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfig& config);
    /// A float as its shortest decimal, for JSON (1.94, not 1.940000057220459).
    static double Decimal(float value);
};

}  // namespace PlanetPositioning
