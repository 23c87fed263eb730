#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace ecs {

/// Readable name of a compiler type name with namespaces dropped,
/// e.g. "Game::Damage::HealthComponent" gives "HealthComponent".
std::string ShortTypeName(const std::type_info& type);

/// Cached short name of T, used in error texts and debug names.
template <class T>
const std::string& TypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

/// A type with its readable name, for type-keyed tables.
struct TypeKey {
    std::type_index Type;
    const std::string* Name;

    template <class T>
    static TypeKey Of() {
        return TypeKey{std::type_index(typeid(T)), &TypeName<T>()};
    }
};

}  // namespace ecs
