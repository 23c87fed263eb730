#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ostrel::Common {

/// What the game's and the profile package's serializable dictionaries share: a
/// dictionary that a serializer without map support can store as two parallel arrays.
/// The live entries are the only truth; OnBeforeSerialize mirrors them into the arrays
/// and OnAfterDeserialize rebuilds them from the arrays (a key stored twice keeps its
/// last value; arrays of unequal length are ignored).
///
/// Root is the family's non-generic base and StorageOf<V> its value wrapper, so the two
/// families stay separate types. S is the stored value type: V itself, or a type derived
/// from StorageOf<V> that wraps each value in its `data`.
///
/// Entries enumerate in insertion order, except that an entry added after a removal
/// takes the place of the most recently removed one, the order the stored arrays had
/// in the original data.
template <class K, class V, class S, class Root, template <class> class StorageOf>
class SerializableDictionaryCore : public Root {
    static_assert(std::is_same_v<S, V> || (std::is_base_of_v<StorageOf<V>, S> && std::is_default_constructible_v<S>),
                  "S is V or a default-constructible storage of V");

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    template <bool Const>
    class Iterator {
    public:
        using Slots =
            std::conditional_t<Const, const std::vector<std::optional<SerializableDictionaryCore::value_type>>,
                               std::vector<std::optional<SerializableDictionaryCore::value_type>>>;
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = SerializableDictionaryCore::value_type;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;

        Iterator() = default;
        Iterator(Slots* slots, std::size_t index) : _slots(slots), _index(index) { SkipEmpty(); }
        operator Iterator<true>() const { return {_slots, _index}; }

        reference operator*() const { return *(*_slots)[_index]; }
        pointer operator->() const { return &*(*_slots)[_index]; }
        Iterator& operator++() {
            ++_index;
            SkipEmpty();
            return *this;
        }
        Iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(const Iterator& o) const { return _index == o._index; }

    private:
        void SkipEmpty() {
            while (_slots && _index < _slots->size() && !(*_slots)[_index]) ++_index;
        }
        Slots* _slots = nullptr;
        std::size_t _index = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    SerializableDictionaryCore() = default;
    /// Copies the entries of any map or range of key-value pairs (a later equal key wins).
    template <class Map>
    requires(!std::is_base_of_v<SerializableDictionaryCore,
                                std::remove_cvref_t<Map>>) explicit SerializableDictionaryCore(const Map& entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    /// Clears, then sets every entry of `entries` by key (a later equal key wins).
    template <class Map>
    void CopyFrom(const Map& entries) {
        Clear();
        for (const auto& [key, value] : entries) Set(key, value);
    }

    /// Throws std::out_of_range for a missing key.
    const V& At(const K& key) const { return (*_slots[IndexOf(key)]).second; }
    V& At(const K& key) { return (*_slots[IndexOf(key)]).second; }
    /// Adds the entry or replaces the value of an existing key in place.
    void Set(const K& key, V value) {
        if (auto it = _index.find(key); it != _index.end())
            (*_slots[it->second]).second = std::move(value);
        else
            Insert(key, std::move(value));
    }
    /// The value of `key`, added with V{} when missing.
    V& operator[](const K& key) {
        if (auto it = _index.find(key); it != _index.end()) return (*_slots[it->second]).second;
        return Insert(key, V{});
    }
    /// Throws std::invalid_argument when the key is present.
    void Add(const K& key, V value) {
        if (_index.count(key)) throw std::invalid_argument("An item with the same key has already been added.");
        Insert(key, std::move(value));
    }
    void Add(const value_type& entry) { Add(entry.first, entry.second); }

    bool ContainsKey(const K& key) const { return _index.count(key) > 0; }
    bool TryGetValue(const K& key, V& value) const {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        value = (*_slots[it->second]).second;
        return true;
    }
    /// The value of `key`, or null when missing; valid until the next insertion.
    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &(*_slots[it->second]).second;
    }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &(*_slots[it->second]).second;
    }
    /// True when the key is present with an equal value.
    bool Contains(const value_type& entry) const {
        auto it = _index.find(entry.first);
        return it != _index.end() && (*_slots[it->second]).second == entry.second;
    }

    bool Remove(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const std::size_t slot = it->second;
        _index.erase(it);
        _slots[slot].reset();
        _free.push_back(slot);
        return true;
    }
    /// Removes the key only when it holds an equal value.
    bool Remove(const value_type& entry) { return Contains(entry) && Remove(entry.first); }

    void Clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
    }

    std::size_t Count() const { return _index.size(); }
    bool IsReadOnly() const { return false; }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(Count());
        for (const auto& entry : *this) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(Count());
        for (const auto& entry : *this) values.push_back(entry.second);
        return values;
    }
    /// Copies the entries, in enumeration order, into `out` from `index` on.
    /// Throws std::out_of_range when they do not fit.
    void CopyTo(std::vector<std::pair<K, V>>& out, std::size_t index) const {
        if (index > out.size() || out.size() - index < Count())
            throw std::out_of_range("Destination array is not long enough to copy all the items in the collection.");
        for (const auto& [key, value] : *this) out[index++] = {key, value};
    }

    iterator begin() { return {&_slots, 0}; }
    iterator end() { return {&_slots, _slots.size()}; }
    const_iterator begin() const { return {&_slots, 0}; }
    const_iterator end() const { return {&_slots, _slots.size()}; }

    /// Mirrors the live entries into the stored arrays, in enumeration order.
    void OnBeforeSerialize() {
        auto [keys, values] = StoredArrays();
        _keys = std::move(keys);
        _values = std::move(values);
    }

    /// The arrays OnBeforeSerialize would store, without storing them; each value is
    /// wrapped in a new S.
    std::pair<std::vector<K>, std::vector<S>> StoredArrays() const {
        std::pair<std::vector<K>, std::vector<S>> arrays;
        arrays.first.reserve(Count());
        arrays.second.reserve(Count());
        for (const auto& [key, value] : *this) {
            arrays.first.push_back(key);
            arrays.second.push_back(Store(value));
        }
        return arrays;
    }

    /// Rebuilds the live entries from the stored arrays when both are present and of
    /// equal length, then drops the arrays; otherwise changes nothing.
    void OnAfterDeserialize() {
        if (!_keys || !_values || _keys->size() != _values->size()) return;
        Clear();
        for (std::size_t i = 0; i < _keys->size(); ++i) Set((*_keys)[i], Load((*_values)[i]));
        _keys.reset();
        _values.reset();
    }

    /// The stored arrays (`m_Keys`, `m_Values`), absent except between OnBeforeSerialize
    /// and the next load.
    const std::optional<std::vector<K>>& StoredKeys() const { return _keys; }
    const std::optional<std::vector<S>>& StoredValues() const { return _values; }
    /// What the serializer read, before it calls OnAfterDeserialize.
    void SetStoredKeys(std::optional<std::vector<K>> keys) { _keys = std::move(keys); }
    void SetStoredValues(std::optional<std::vector<S>> values) { _values = std::move(values); }

private:
    static S Store(const V& value) {
        if constexpr (std::is_same_v<S, V>) {
            return value;
        } else {
            S stored{};
            stored.data = value;
            return stored;
        }
    }
    static V Load(const S& stored) {
        if constexpr (std::is_same_v<S, V>)
            return stored;
        else
            return stored.data;
    }

    std::size_t IndexOf(const K& key) const {
        auto it = _index.find(key);
        if (it == _index.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second;
    }

    V& Insert(const K& key, V value) {
        std::size_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            slot = _slots.size();
            _slots.emplace_back();
        }
        _slots[slot].emplace(key, std::move(value));
        _index.emplace(key, slot);
        return (*_slots[slot]).second;
    }

    std::vector<std::optional<value_type>> _slots;  // enumeration order; empty after a removal
    std::vector<std::size_t> _free;                 // removed slots, reused last-removed first
    std::unordered_map<K, std::size_t> _index;
    std::optional<std::vector<K>> _keys;
    std::optional<std::vector<S>> _values;
};

}  // namespace Ostrel::Common
