#pragma once

#include "packages/userprofile/SerializableDictionaryBase.h"

namespace userprofile {

/// A stored value wrapped in an object, for values the engine's serializer cannot keep
/// in an array directly: `struct S : SerializableDictionaryStorage<V> {};`
template <class V>
class SerializableDictionaryStorage : public SerializableDictionaryBase::Storage {
public:
    V data{};
};

}  // namespace userprofile
