#include "RandomSeeds.h"

#include "Ecs/Utils/Randomizer.h"
#include "Extensions/ListExtensions.h"
#include "platform/core/SeedSource.h"
#include "platform/tween/TweenRunner.h"

namespace app {

void SeedRandomSources(uint64_t seed) {
    // Both halves of a 64-bit seed count: seeds that differ only above bit 31 differ.
    const auto folded = static_cast<uint32_t>(seed ^ (seed >> 32));
    // First: the engines below that are made later take their seeds from it.
    core::SeedSource::SetRunSeed(seed);
    Ecs::Utils::Randomizer::SetSeed(folded);
    Extensions::ListExtensions::Generator().seed(folded);
    tween::TweenRunner::Current().SetRandomSeed(folded);
}

}  // namespace app
