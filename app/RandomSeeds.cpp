#include "RandomSeeds.h"

#include "Ecs/Utils/Randomizer.h"
#include "Extensions/ListExtensions.h"
#include "platform/tween/TweenRunner.h"

namespace app {

void SeedRandomSources(uint64_t seed) {
    // Both halves of a 64-bit seed count: seeds that differ only above bit 31 differ.
    const auto folded = static_cast<uint32_t>(seed ^ (seed >> 32));
    Ecs::Utils::Randomizer::SetSeed(folded);
    Extensions::ListExtensions::Generator().seed(folded);
    tween::TweenRunner::Current().SetRandomSeed(folded);
}

}  // namespace app
