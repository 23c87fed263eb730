/*
 * Turns a value into message text through one template whose branch is picked at compile time from
 * the value's type. The first matching branch wins, so bool, itself an integral type, is tested
 * before the integers. Types that fit no earlier branch are written through their stream operator.
 */
#pragma once

#include "Utils/EnumTable.h"
#include "Utils/InvariantNumber.h"

#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Utils {

/// The text a value shows in messages: texts as they are, enumeration values by their
/// declared name (else their number), numbers culture-independent, booleans True/False.
class ValueText {
public:
    template <class T>
    static std::string Of(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_enum_v<T>) {
            // A value without a declared name leaves this test empty-handed and goes on to the
            // numeric text below.
            if constexpr (NamedEnum<T>)
                if (const auto* name = EnumTable<T>::Get().Find(value)) return std::string(*name);
            return EnumTable<T>::ValueText(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return InvariantNumber::General(static_cast<double>(value));
        } else if constexpr (std::is_integral_v<T>) {
            // One-byte integers show as numbers rather than characters, so 'A' gives 65.
            if constexpr (sizeof(T) == 1)
                return std::to_string(static_cast<int>(value));
            else
                return std::to_string(value);
        } else {
            static_assert(
                requires(std::ostream & os) { os << value; }, "ValueText needs a way to write this type");
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};

}  // namespace Utils
