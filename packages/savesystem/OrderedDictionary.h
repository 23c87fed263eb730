#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace SaveSystem {

/// A dictionary that enumerates in insertion order, so saved dictionaries keep
/// their key order from load to save. Keys must not be changed through iterators.
template <class K, class V>
class OrderedDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _index.clear();
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool contains(const K& key) const { return _index.count(key) > 0; }

    iterator find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? _entries.end() : _entries.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? _entries.end() : _entries.begin() + static_cast<std::ptrdiff_t>(it->second);
    }

    /// Throws std::out_of_range for a missing key.
    V& at(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) throw std::out_of_range("key not found");
        return _entries[it->second].second;
    }
    const V& at(const K& key) const {
        auto it = _index.find(key);
        if (it == _index.end()) throw std::out_of_range("key not found");
        return _entries[it->second].second;
    }

    /// Adds a default value at the end when the key is missing.
    V& operator[](const K& key) {
        auto it = _index.find(key);
        if (it != _index.end()) return _entries[it->second].second;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }

    /// Replaces the value of a present key in place, or adds the entry at the end.
    std::pair<iterator, bool> insert_or_assign(K key, V value) {
        auto it = _index.find(key);
        if (it != _index.end()) {
            _entries[it->second].second = std::move(value);
            return {_entries.begin() + static_cast<std::ptrdiff_t>(it->second), false};
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
        return {_entries.end() - 1, true};
    }

    /// Removes the key; the other entries keep their order.
    bool erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const std::size_t at = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : _index)
            if (i > at) --i;
        return true;
    }

private:
    std::vector<value_type> _entries;
    std::unordered_map<K, std::size_t> _index;
};

}  // namespace SaveSystem
