/*
 * Cuts type names into views of the argument, whose text must outlive them.
 */
#include "packages/savesystem/ISerializable.h"

namespace SaveSystem {

std::string_view GenericTypeName(std::string_view saveTypeName) {
    const auto comma = saveTypeName.find(',');
    return comma == std::string_view::npos ? saveTypeName : saveTypeName.substr(0, comma);
}

std::string_view ShortTypeName(std::string_view saveTypeName) {
    // The module goes first, so its dots cannot count: "A.B, m.x" gives "B".
    const auto name = GenericTypeName(saveTypeName);
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

}  // namespace SaveSystem
