#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Utils {

/// Turns a comparison that answers negative/0/positive (a before b, tie, a after b)
/// into the "a goes before b" ordering that the standard sorts require. Handing a
/// three-way answer straight to std::sort treats every non-zero answer as "before",
/// which is no ordering at all and lets the sort run past the ends of the range.
template <class Compare>
auto StrictOrder(Compare compare) {
    return [compare = std::move(compare)](const auto& a, const auto& b) { return compare(a, b) < 0; };
}

/// Sorts in place by a three-way comparison. Stable: ties keep their order, and a
/// comparison that is not a consistent ordering (a NaN among the keys) only
/// misorders elements instead of running past the range.
template <class T, class A, class Compare>
void SortByComparison(std::vector<T, A>& list, Compare compare) {
    std::stable_sort(list.begin(), list.end(), StrictOrder(std::move(compare)));
}

}  // namespace Utils
