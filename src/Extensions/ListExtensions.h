#pragma once

#include <cstddef>
#include <iterator>
#include <random>
#include <stdexcept>

namespace Extensions {

class ListExtensions {
public:
    /// An element at a uniformly drawn index. An empty list throws std::runtime_error
    /// "Cannot select a random element from an empty list.". Main thread only.
    template <class List>
    static auto& Random(List& list) {
        const auto count = static_cast<size_t>(std::size(list));
        if (count == 0) throw std::runtime_error("Cannot select a random element from an empty list.");
        std::uniform_int_distribution<size_t> index(0, count - 1);
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(index(Generator())));
    }

    /// Calls SetActive(isActive) on every object, in order. An empty list throws
    /// std::runtime_error "Empty list."; a list holding a missing (null) object throws
    /// std::invalid_argument before any object is changed.
    template <class List>
    static void SetActiveList(List& list, bool isActive) {
        if (std::size(list) == 0) throw std::runtime_error("Empty list.");
        for (auto& object : list) {
            if constexpr (requires { static_cast<bool>(object); })
                if (!static_cast<bool>(object))
                    throw std::invalid_argument("SetActiveList: the list holds a missing object.");
        }
        for (auto& object : list) {
            if constexpr (requires { object->SetActive(isActive); })
                object->SetActive(isActive);
            else
                object.SetActive(isActive);
        }
    }

    /// The shared generator of Random, seeded from `core::SeedSource` at first use.
    static std::mt19937& Generator();
};

}  // namespace Extensions
