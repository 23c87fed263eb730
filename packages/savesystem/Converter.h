#pragma once

#include "packages/savesystem/Json.h"
#include "packages/savesystem/SaveDataError.h"

#include <string>

namespace SaveSystem {

class TypeRegistry;

/// How one C++ type is saved. Specialisations give:
/// - `static std::string TypeName()`: the name inside list and dictionary type names;
/// - `static constexpr bool AcceptsNull`: whether JSON null is a value of the type
///   (otherwise a null member keeps the constructor value);
/// - `static void Write(const T&, Json& out)`, throwing `SaveDataError` when the value
///   cannot be saved;
/// - `static void Read(const Json& in, T& value, const TypeRegistry&)`, throwing
///   `SaveDataError` when `in` does not fit the type.
/// Provided for bool, integers, float, double, std::string, std::optional, enums,
/// std::vector, string-keyed dictionaries, serializable objects and std::shared_ptr to them.
template <class T>
struct Converter;

namespace detail {

[[noreturn]] inline void Fail(std::string reason) { throw SaveDataError(std::move(reason)); }

[[noreturn]] inline void Expected(const char* what, const Json& found) {
    Fail(std::string("expected ") + what + ", found " + found.type_name());
}

}  // namespace detail

}  // namespace SaveSystem
