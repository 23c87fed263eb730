/*
 * Hashes a descriptor by starting from its id and folding the other hashed fields into one running
 * seed.
 */
#include "Meta/Trophies/Configs/TrophyDescriptor.h"

#include <functional>

namespace Meta::Trophies::Configs {

namespace {

// Mixing in the shifted seed makes the order of calls count, so keep it in Hash.
void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t TrophyDescriptor::Hash() const {
    std::size_t seed = std::hash<std::string>{}(Id);
    Combine(seed, std::hash<int32_t>{}(Level));
    Combine(seed, std::hash<int32_t>{}(Experience));
    Combine(seed, std::hash<int32_t>{}(static_cast<int32_t>(Rank)));
    Combine(seed, std::hash<std::string>{}(Content.ToString()));
    return seed;
}

}  // namespace Meta::Trophies::Configs
