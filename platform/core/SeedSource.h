#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

/// Where every random engine of the program takes its seed from. With a run seed, the
/// seeds of a stream follow from that seed, the stream's name and how many it has taken
/// before, so a run repeats for its seed; without one they come from the device's entropy.
class SeedSource {
public:
    /// Starts every stream again from `seed`; nullopt goes back to the device's entropy.
    static void SetRunSeed(std::optional<uint64_t> seed);
    static std::optional<uint64_t> RunSeed();
    /// Counts the calls of SetRunSeed: an engine kept for the whole program takes a new
    /// seed when this has moved since it took its last one.
    static uint64_t Generation();
    /// The next seed of the named stream. Frame thread only.
    static uint32_t Next(std::string_view stream);
};

}  // namespace core
