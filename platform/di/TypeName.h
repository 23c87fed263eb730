#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace di {

/// Readable (demangled) name of a type, for error texts.
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

}  // namespace di
