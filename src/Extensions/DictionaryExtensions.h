#pragma once

namespace Extensions {

class DictionaryExtensions {
public:
    /// True when the map does not hold the key; reads well in guards.
    template <class Map, class Key>
    static bool NoKey(const Map& map, const Key& key) {
        if constexpr (requires { map.ContainsKey(key); })
            return !map.ContainsKey(key);
        else
            return map.find(key) == map.end();
    }
};

}  // namespace Extensions
