#pragma once

#include "Utils/SerializableDictionaryBase.h"

namespace Utils {

/// A stored value wrapped in an object, for values the serializer cannot keep in an
/// array directly. Derive a concrete storage from it: `struct S : SerializableDictionaryStorage<V> {};`
template <class V>
class SerializableDictionaryStorage : public SerializableDictionaryBase::Storage {
public:
    V data{};
};

}  // namespace Utils
