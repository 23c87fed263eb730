/*
 * Owns one generator whose sequence Random and the three-argument
 * EngineExtensions::GetRandomPositionAround advance together.
 */
#include "Extensions/ListExtensions.h"

#include "platform/core/SeedSource.h"

namespace Extensions {

std::mt19937& ListExtensions::Generator() {
    static std::mt19937 random(core::SeedSource::Next("list extensions"));
    return random;
}

}  // namespace Extensions
