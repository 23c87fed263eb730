#pragma once

#include "Utils/ValueText.h"

#include <stdexcept>

namespace Utils {

class DictionaryExtensions {
public:
    /// Adds every entry of `source` to `target` in the source's order. A key that
    /// `target` already holds throws std::runtime_error "Duplicate key found: <key>";
    /// entries added before it stay added.
    template <class Target, class Source>
    static void MergeDictionariesStrict(Target& target, const Source& source) {
        for (const auto& [key, value] : source) {
            if (Holds(target, key)) throw std::runtime_error("Duplicate key found: " + ValueText::Of(key));
            if constexpr (requires { target.Add(key, value); })
                target.Add(key, value);
            else
                target.emplace(key, value);
        }
    }

private:
    template <class Map, class Key>
    static bool Holds(const Map& map, const Key& key) {
        if constexpr (requires { map.ContainsKey(key); })
            return map.ContainsKey(key);
        else
            return map.find(key) != map.end();
    }
};

}  // namespace Utils
