#include "Ecs/Utils/Randomizer.h"

#include "platform/core/SeedSource.h"

#include <random>

namespace Ecs::Utils {

namespace {

// 2^24 steps: every step is exact in a float, and both 0 and 1 can come out.
constexpr std::uint32_t kSteps = 1u << 24;

std::mt19937& Engine() {
    static std::mt19937 engine{core::SeedSource::Next("randomizer")};
    return engine;
}

}  // namespace

float Randomizer::GetChance() {
    std::uniform_int_distribution<std::uint32_t> draw(0, kSteps);
    return static_cast<float>(draw(Engine())) / static_cast<float>(kSteps);
}

bool Randomizer::TryChance(float chance) { return GetChance() <= chance; }

void Randomizer::SetSeed(std::uint32_t seed) { Engine().seed(seed); }

}  // namespace Ecs::Utils
