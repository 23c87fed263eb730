/*
 * Divides a trip's yield among a planet's items so that what rounding down cuts off is still
 * handed out. The shorter `ItemsCountData` supplies a random picker to the longer one, which
 * truncates the shares first and then adds the remainder to one item among those tied for the
 * largest share.
 */
#include "Meta/IdleResourceMining/Extensions/IdleResourceMiningExtensions.h"

#include "Ecs/Utils/Randomizer.h"
#include "Meta/IdleResourceMining/Configs/IdlePlanetMiningData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Meta::IdleResourceMining::Extensions {

bool IdleResourceMiningExtensions::Approximately(float a, float b) {
    // The floor keeps two zeros equal: the relative term alone would be 0, and the strict `<`
    // below would then fail.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

IdleResourceMiningExtensions::ItemsCount IdleResourceMiningExtensions::ItemsCountData(
    const Configs::IdlePlanetMiningData& planet, double total) {
    return ItemsCountData(planet, total, [](size_t count) {
        // A chance of exactly 1 would give `count`, one past the end, so the index is capped at
        // the last candidate.
        const auto index = static_cast<size_t>(::Ecs::Utils::Randomizer::GetChance() * static_cast<float>(count));
        return std::min(index, count - 1);
    });
}

IdleResourceMiningExtensions::ItemsCount IdleResourceMiningExtensions::ItemsCountData(
    const Configs::IdlePlanetMiningData& planet, double total, const Picker& pick) {
    ItemsCount counts;
    float largest = 0;
    double sum = 0;
    for (const auto& share : planet.itemsPercentages) {
        const float p = share.Percentage();
        if (p > largest) largest = p;
        // Shares 0.5, 0.3 and 0.2 of a total of 7 truncate to 3, 2 and 1. The sum is 6, and the
        // remaining 1 goes to the first item, making it 4.
        const double count = std::trunc(static_cast<double>(p) * total);
        counts.emplace_back(share.itemId, count);
        sum += count;
    }
    std::vector<size_t> candidates;
    for (size_t i = 0; i < planet.itemsPercentages.size(); ++i)
        if (Approximately(planet.itemsPercentages[i].Percentage(), largest)) candidates.push_back(i);
    // A planet without shares has no candidates; leaving here keeps `size() - 1` below from
    // wrapping.
    if (candidates.empty()) return counts;
    const size_t picked = candidates[std::min(pick(candidates.size()), candidates.size() - 1)];
    // Shares adding up to more than 1 can push `sum` above `total`; the floor of 0 keeps the
    // picked item from losing any of its count then.
    counts[picked].second += std::max(0.0, total - sum);
    return counts;
}

}  // namespace Meta::IdleResourceMining::Extensions
