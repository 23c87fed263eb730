/*
 * Hands out seeds per named stream from one program-wide state. Each stream keeps its own count,
 * so drawing from one does not shift the seeds of another.
 */
#include "platform/core/SeedSource.h"

#include <map>
#include <random>
#include <string>

namespace core {

namespace {

struct Seeds {
    std::optional<uint64_t> run;
    std::map<std::string, uint64_t, std::less<>> taken;
    uint64_t generation = 0;
};

Seeds& State() {
    static Seeds seeds;
    return seeds;
}

uint64_t Fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// SplitMix64's finaliser: nearby inputs give unrelated seeds.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

void SeedSource::SetRunSeed(std::optional<uint64_t> seed) {
    State().run = seed;
    State().taken.clear();
    // Moves even when the same seed is set again, since the stream counts restart then too.
    ++State().generation;
}

std::optional<uint64_t> SeedSource::RunSeed() { return State().run; }

uint64_t SeedSource::Generation() { return State().generation; }

uint32_t SeedSource::Next(std::string_view stream) {
    Seeds& s = State();
    if (!s.run) return std::random_device{}();
    auto at = s.taken.find(stream);
    if (at == s.taken.end()) at = s.taken.emplace(std::string(stream), 0).first;
    // The inner Mix gives the stream its base; the first call adds 0 to it, the second 1.
    const uint64_t mixed = Mix(Mix(*s.run ^ Fnv1a(stream)) + at->second++);
    // Folds the upper half into the lower, so all 64 bits affect the result.
    return static_cast<uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace core
