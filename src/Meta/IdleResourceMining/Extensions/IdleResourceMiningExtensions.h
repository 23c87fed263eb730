#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Meta::IdleResourceMining::Configs {
class IdlePlanetMiningData;
}

namespace Meta::IdleResourceMining::Extensions {

class IdleResourceMiningExtensions {
public:
    /// Item id and count, in the order of the planet's shares.
    using ItemsCount = std::vector<std::pair<std::string, double>>;
    /// Picks an index below the given count.
    using Picker = std::function<size_t(size_t count)>;

    /// Splits `total` over the planet's items: each gets its share truncated, and what
    /// truncation left goes to one of the items with the largest share, picked at random.
    /// Counts stay doubles: large yields do not wrap.
    static ItemsCount ItemsCountData(const Configs::IdlePlanetMiningData& planet, double total);
    static ItemsCount ItemsCountData(const Configs::IdlePlanetMiningData& planet, double total, const Picker& pick);

    /// Unity-style float equality: relative 1e-6, or a few denormals near zero.
    static bool Approximately(float a, float b);
};

}  // namespace Meta::IdleResourceMining::Extensions
