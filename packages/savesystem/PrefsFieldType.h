#pragma once

#include "packages/savesystem/Converter.h"
#include "packages/savesystem/Json.h"
#include "packages/savesystem/TypeRegistry.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace SaveSystem {

/// What the preference repository knows of a marked field's type: the store's own
/// kinds, whether it is a list, and how the save system writes and reads it as JSON
/// (for the converters).
struct PrefsFieldType {
    enum class Kind { Text, NullableText, Int, Float, Bool, Other };

    Kind kind = Kind::Other;
    std::type_index id = typeid(void);
    /// Readable full name, for error texts.
    std::string fullName;
    bool isList = false;
    /// A value of the type as its constructor leaves it.
    std::function<std::any()> makeDefault;
    /// Set when the save system has a JSON form for the type.
    std::function<void(const std::any&, Json&)> writeJson;
    std::function<std::any(const Json&, const TypeRegistry&)> readJson;

    template <class F>
    static PrefsFieldType Of();
};

/// Demangled name of a type.
std::string PrefsTypeName(std::type_index type);

namespace detail {

template <class F>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class F>
concept HasJsonForm = requires(const F& cf, F& f, Json& j, const Json& cj, const TypeRegistry& t) {
    Converter<F>::Write(cf, j);
    Converter<F>::Read(cj, f, t);
};

}  // namespace detail

template <class F>
PrefsFieldType PrefsFieldType::Of() {
    PrefsFieldType type;
    type.id = typeid(F);
    type.fullName = PrefsTypeName(typeid(F));
    if constexpr (std::is_same_v<F, std::string>)
        type.kind = Kind::Text;
    else if constexpr (std::is_same_v<F, std::optional<std::string>>)
        type.kind = Kind::NullableText;
    else if constexpr (std::is_same_v<F, std::int32_t>)
        type.kind = Kind::Int;
    else if constexpr (std::is_same_v<F, float>)
        type.kind = Kind::Float;
    else if constexpr (std::is_same_v<F, bool>)
        type.kind = Kind::Bool;
    type.isList = detail::IsStdVector<F>::value;
    type.makeDefault = [] { return std::any(F{}); };
    if constexpr (detail::HasJsonForm<F>) {
        type.writeJson = [](const std::any& value, Json& out) {
            Converter<F>::Write(std::any_cast<const F&>(value), out);
        };
        type.readJson = [](const Json& in, const TypeRegistry& types) {
            F value{};
            Converter<F>::Read(in, value, types);
            return std::any(std::move(value));
        };
    }
    return type;
}

}  // namespace SaveSystem
