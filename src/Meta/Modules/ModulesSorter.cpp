/*
 * Sorts a copy of the list by comparing tuples of keys, with the descending keys negated.
 */
#include "Meta/Modules/ModulesSorter.h"

#include <algorithm>
#include <tuple>

namespace Meta::Modules {

namespace {

template <class Key>
Data::ModuleList SortedBy(const Data::ModuleList& modules, Key key) {
    Data::ModuleList sorted = modules;
    // A null entry has no keys; it goes last rather than being dereferenced.
    std::stable_sort(sorted.begin(), sorted.end(), [&key](const auto& a, const auto& b) {
        // True only when a is set and b is null. Two nulls tie, which stable_sort needs for a
        // valid order.
        if (!a || !b) return a && !b;
        return key(*a) < key(*b);
    });
    return sorted;
}

}  // namespace

Data::ModuleList ModulesSorter::SortModulesByType(const Data::ModuleList& modules) {
    return SortedBy(modules, [](const Data::ModuleData& m) {
        // Level 5 becomes -5 and comes before -3; widening first keeps the negation from
        // overflowing. False sorts before true, hence the inverted selectedForMerge.
        return std::make_tuple(m.category, -static_cast<int64_t>(m.level), !m.selectedForMerge);
    });
}

Data::ModuleList ModulesSorter::SortModulesByLevel(const Data::ModuleList& modules) {
    return SortedBy(modules, [](const Data::ModuleData& m) {
        return std::make_tuple(-static_cast<int64_t>(m.level), -static_cast<int64_t>(m.category), !m.selectedForMerge);
    });
}

}  // namespace Meta::Modules
