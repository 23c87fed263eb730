#pragma once

#include "Utils/SerializableDictionaryBase.h"
#include "Utils/SerializableDictionaryStorage.h"
#include "packages/common/SerializableDictionaryCore.h"

namespace Utils {

/// The game's serializable dictionary: stored by the engine's serializer as two parallel
/// arrays (see Ostrel::Common::SerializableDictionaryCore, which it shares with the
/// profile package's dictionary). S is V, or a SerializableDictionaryStorage<V> subclass.
template <class K, class V, class S = V>
class SerializableDictionary : public Ostrel::Common::SerializableDictionaryCore<K, V, S, SerializableDictionaryBase,
                                                                                 SerializableDictionaryStorage> {
    using Core =
        Ostrel::Common::SerializableDictionaryCore<K, V, S, SerializableDictionaryBase, SerializableDictionaryStorage>;

public:
    using Core::Core;
};

}  // namespace Utils
