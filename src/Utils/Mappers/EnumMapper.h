#pragma once

#include "Utils/EnumTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Utils::Mappers {

/// Enumeration values to names and back, silent on a miss. The arrays are in ascending
/// order of the unsigned value. An enumeration that declares a value twice throws
/// std::logic_error on first use and every later one.
template <NamedEnum T>
class EnumMapper {
public:
    /// The declared name; an undeclared value gives its decimal number.
    static std::string MapEnumToString(T value) {
        if (const auto* name = EnumTable<T>::Get().Find(value)) return std::string(*name);
        return EnumTable<T>::ValueText(value);
    }

    /// The value with exactly that name (case-sensitive); otherwise the value 0.
    static T MapStringToEnum(std::string_view text) {
        const auto& byName = EnumTable<T>::Get().byName;
        auto it = byName.find(text);
        return it != byName.end() ? it->second : T{};
    }

    static const std::vector<T>& Enums() { return EnumTable<T>::Get().values; }
    static const std::vector<std::string_view>& Strings() { return EnumTable<T>::Get().names; }
    static int Count() { return static_cast<int>(EnumTable<T>::Get().values.size()); }
};

}  // namespace Utils::Mappers
