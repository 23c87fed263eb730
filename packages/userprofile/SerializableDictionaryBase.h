#pragma once

namespace userprofile {

/// The root of every profile SerializableDictionary, so that tools can recognise one.
class SerializableDictionaryBase {
public:
    /// The root of value wrappers (see SerializableDictionaryStorage).
    class Storage {};

    virtual ~SerializableDictionaryBase() = default;
};

}  // namespace userprofile
