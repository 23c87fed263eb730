#pragma once

#include "platform/core/SeedSource.h"

#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace Utils {

/// Draws one item at random, each with a chance of its weight over the total.
/// Draws never remove items. Weights are not checked: they come from config data.
template <class T>
class WeightedRandomBag {
public:
    struct Entry {
        double AccumulatedWeight = 0;
        T Item{};
    };

    /// Uniform numbers in [0, 1); tests pass their own to hit exact edges.
    using RandomSource = std::function<double()>;

    /// Seeded by the platform's default: every bag draws differently.
    WeightedRandomBag() : WeightedRandomBag(DefaultSource()) {}
    explicit WeightedRandomBag(RandomSource random) : _rand(std::move(random)) {}

    void AddEntry(T item, double weight) {
        _accumulatedWeight += weight;
        _entries.push_back({_accumulatedWeight, std::move(item)});
    }

    /// The first item whose running total reaches r * total; T{} from an empty bag.
    T GetRandom() const {
        const double r = _rand() * _accumulatedWeight;
        for (const Entry& entry : _entries)
            if (entry.AccumulatedWeight >= r) return entry.Item;
        return T{};
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    double AccumulatedWeight() const { return _accumulatedWeight; }

private:
    static RandomSource DefaultSource() {
        auto engine = std::make_shared<std::mt19937_64>(core::SeedSource::Next("weighted random bag"));
        return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
    }

    std::vector<Entry> _entries;
    RandomSource _rand;
    double _accumulatedWeight = 0;
};

}  // namespace Utils
