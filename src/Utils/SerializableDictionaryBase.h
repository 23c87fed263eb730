#pragma once

namespace Utils {

/// The root of every SerializableDictionary, so that tools can recognise one.
class SerializableDictionaryBase {
public:
    /// The root of value wrappers (see SerializableDictionaryStorage).
    class Storage {};

    virtual ~SerializableDictionaryBase() = default;
};

}  // namespace Utils
