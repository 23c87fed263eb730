#pragma once

#include "packages/savesystem/Json.h"

#include <memory>
#include <string_view>

namespace SaveSystem {

class TypeRegistry;

/// Something that is saved as a JSON object with "$type" first. Classes do not
/// implement this by hand: they derive from `Serializable<Self, Base>` and list
/// their members once in `DescribeMembers`.
class ISerializable {
public:
    virtual ~ISerializable() = default;

    /// "$type" of the runtime class: "Namespace.Class, module".
    virtual std::string_view GetSaveTypeName() const = 0;
    /// Replaces `out` by the object: "$type", then the members in declaration order.
    /// Throws `SaveDataError` for a value that cannot be saved (a non-finite number).
    virtual void WriteJson(Json& out) const = 0;
    /// Sets the members found in `in` (a JSON object); missing ones keep their
    /// current values, unknown ones are ignored. Throws `SaveDataError` for a value
    /// of the wrong kind. Nested objects are created only through `types`.
    virtual void ReadJson(const Json& in, const TypeRegistry& types) = 0;
    /// A new object of the same runtime class, as its constructor leaves it.
    virtual std::shared_ptr<ISerializable> CreateNew() const = 0;
};

/// "Meta.Data.MetaData" of "Meta.Data.MetaData, drillship": the name used inside
/// the type names of lists and dictionaries.
std::string_view GenericTypeName(std::string_view saveTypeName);
/// "MetaData" of "Meta.Data.MetaData, drillship".
std::string_view ShortTypeName(std::string_view saveTypeName);

}  // namespace SaveSystem
