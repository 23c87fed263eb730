/*
 * Keeps a map from type name to factory, which registration fills and the lookups read without
 * changing it.
 */
#include "packages/savesystem/TypeRegistry.h"

#include <stdexcept>

namespace SaveSystem {

void TypeRegistry::Register(std::string saveTypeName, Factory factory) {
    if (saveTypeName.empty() || !factory) throw std::logic_error("a saved type needs a name and a factory");
    auto [it, added] = _factories.emplace(std::move(saveTypeName), std::move(factory));
    // A refused insert leaves the first factory in place; `it` then points at that older entry,
    // whose key is still intact after the move above.
    if (!added) throw std::logic_error("saved type registered twice: " + it->first);
}

bool TypeRegistry::Contains(std::string_view saveTypeName) const {
    return _factories.find(saveTypeName) != _factories.end();
}

std::shared_ptr<ISerializable> TypeRegistry::Create(std::string_view saveTypeName) const {
    auto it = _factories.find(saveTypeName);
    return it == _factories.end() ? nullptr : it->second();
}

}  // namespace SaveSystem
