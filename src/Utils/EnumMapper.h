#pragma once

#include "Utils/EnumTable.h"
#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Utils {

/// Enumeration values to names and back, with a log line on a miss (on the "engine"
/// channel). Maps are built at first use; an enumeration that declares a value twice
/// throws std::logic_error on that use and every later one.
template <NamedEnum T>
class EnumMapper {
public:
    /// The declared name; an undeclared value logs and gives its decimal number.
    static std::string EnumToString(T value) {
        if (const auto* name = EnumTable<T>::Get().Find(value)) return std::string(*name);
        const std::string text = EnumTable<T>::ValueText(value);
        core::Log(core::LogLevel::Warning, "engine",
                  "Can't map enum value " + text + ", to string, Returning simple .ToString()");
        return text;
    }

    /// The value with exactly that name (case-sensitive); otherwise logs and gives the value 0.
    static T StringToEnum(std::string_view text) {
        const auto& byName = EnumTable<T>::Get().byName;
        if (auto it = byName.find(text); it != byName.end()) return it->second;
        core::Log(core::LogLevel::Warning, "engine",
                  "Can't map string value " + std::string(text) + ", to enum, Returning default");
        return T{};
    }

    static int Count() { return static_cast<int>(EnumTable<T>::Get().values.size()); }
    static const std::vector<T>& Enums() { return EnumTable<T>::Get().values; }
    static const std::vector<std::string_view>& Strings() { return EnumTable<T>::Get().names; }
};

}  // namespace Utils
