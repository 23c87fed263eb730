#pragma once

#include "Meta/Ranks/RankId.h"

#include <string>

namespace Meta::Ranks::Configs {

/// A rank's shown title and icon.
struct RankDescriptor {
    RankId Id = RankId::Unknown;
    std::string Name;
    /// The icon's sprite.
    std::string Icon;
};

}  // namespace Meta::Ranks::Configs
