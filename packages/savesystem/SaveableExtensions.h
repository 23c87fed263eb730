#pragma once

#include "packages/savesystem/ISerializerSettingsProvider.h"
#include "packages/savesystem/Json.h"
#include "packages/savesystem/SaveableBase.h"

#include <memory>
#include <string>
#include <string_view>

namespace SaveSystem {

/// Helpers shared by the repositories.
class SaveableExtensions {
public:
    /// The short class name without namespace ("PlayerData"): the storage key.
    static std::string GetContainerName(const ISerializable& saveable);
    /// The object as indented JSON text. Throws `SaveDataError` for a value that
    /// cannot be saved; text that is not valid UTF-8 is saved with U+FFFD in its place.
    static std::string SerializeData(const ISerializable& saveable, ISerializerSettingsProvider& settings);
    /// Reads `text` as an object of the same class as `like`. Throws `SaveDataError`
    /// for text that is not JSON, a document that is null or not an object, a
    /// "$type" of another class, or a member of the wrong kind.
    static std::shared_ptr<ISerializable> DeserializeData(std::string_view text, const ISerializable& like,
                                                          ISerializerSettingsProvider& settings);
    /// As `DeserializeData`, from a parsed document.
    static std::shared_ptr<ISerializable> ReadDocument(const Json& document, const ISerializable& like,
                                                       const TypeRegistry& types);
};

}  // namespace SaveSystem
