#pragma once

#include "packages/common/SerializableDictionaryCore.h"
#include "packages/userprofile/SerializableDictionaryBase.h"
#include "packages/userprofile/SerializableDictionaryStorage.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace userprofile {

/// The profile package's own dictionary: an ordinary map in code, a JSON object in
/// the save files ("$type" first, then one member per entry), and two parallel arrays
/// for a serializer that cannot store maps (OnBeforeSerialize / OnAfterDeserialize,
/// shared with the game's dictionary in Ostrel::Common::SerializableDictionaryCore).
///
/// S is the stored value type of the arrays: V itself, or a type derived from
/// SerializableDictionaryStorage<V> that wraps each value in its `data`.
template <class K, class V, class S = V>
class SerializableDictionary : public Ostrel::Common::SerializableDictionaryCore<K, V, S, SerializableDictionaryBase,
                                                                                 SerializableDictionaryStorage> {
    using Core =
        Ostrel::Common::SerializableDictionaryCore<K, V, S, SerializableDictionaryBase, SerializableDictionaryStorage>;

public:
    using Core::Core;

    /// Name of the class inside the "$type" of a saved dictionary.
    static constexpr std::string_view SaveGenericName = "com.mirelund.userprofile.SerializableDictionary";

    // The standard-library spelling, which the save system's JSON form uses.
    std::size_t size() const { return this->Count(); }
    void clear() { this->Clear(); }
    void insert_or_assign(const K& key, V value) { this->Set(key, std::move(value)); }
};

}  // namespace userprofile
