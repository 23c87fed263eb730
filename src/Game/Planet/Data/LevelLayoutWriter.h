#pragma once

#include "Game/Planet/Data/LevelLayout.h"

#include <string>

namespace Game::Planet::Data {

/// Writes a baked level as JSON, one block per line. Numbers are rounded to
/// 1e-4 so the same layout always gives the same bytes and reads back stably.
class LevelLayoutWriter {
public:
    static std::string Write(const LevelLayout& layout);
    /// The rounding applied to every stored float.
    static double Round(float value);
};

}  // namespace Game::Planet::Data
