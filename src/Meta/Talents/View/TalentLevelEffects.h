#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Ecs {
struct BaseEcsComponentsData;
}
namespace Meta::Talents::Configs {
struct TalentNodeLevelData;
}

namespace Meta::Talents::View {

/// What the info panel shows of one level: either its full text, or "+<sum>" rows for
/// damage, fuel, capacity and speed (a row only when its sum is above 0). The rows are
/// shown for levels that raise the drone's level.
struct TalentLevelEffects {
    static constexpr size_t Damage = 0, Fuel = 1, Capacity = 2, Speed = 3;

    bool showFullText = true;
    std::string fullText;
    std::array<std::optional<std::string>, 4> parameters;

    static TalentLevelEffects Of(const Configs::TalentNodeLevelData& level);
};

}  // namespace Meta::Talents::View
