#pragma once

#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Utils {

/// One declared value of an enumeration and its name.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

/// An enumeration gets its names from one table: a constexpr function
/// `EnumEntries(E)` in the enumeration's own namespace (found by argument-dependent
/// lookup) that returns an array of EnumEntry<E>, one per declared value.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumEntries(e).size() } -> std::convertible_to<std::size_t>;
    { EnumEntries(e)[0].value } -> std::convertible_to<E>;
    { EnumEntries(e)[0].name } -> std::convertible_to<std::string_view>;
};

/// The two maps of an enumeration, in ascending order of the unsigned value.
template <NamedEnum E>
class EnumTable {
public:
    std::vector<E> values;
    std::vector<std::string_view> names;
    std::unordered_map<std::string_view, E> byName;

    /// Throws std::logic_error when a value or a name is declared twice.
    EnumTable() {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
        auto entries = std::vector<EnumEntry<E>>();
        for (const auto& e : EnumEntries(E{})) entries.push_back({e.value, e.name});
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return static_cast<Unsigned>(a.value) < static_cast<Unsigned>(b.value);
        });
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i > 0 && entries[i].value == entries[i - 1].value)
                throw std::logic_error("Enum value " + ValueText(entries[i].value) + " is declared twice: " +
                                       std::string(entries[i - 1].name) + " and " + std::string(entries[i].name));
            if (!byName.emplace(entries[i].name, entries[i].value).second)
                throw std::logic_error("Enum name " + std::string(entries[i].name) + " is declared twice");
            values.push_back(entries[i].value);
            names.push_back(entries[i].name);
        }
    }

    /// The declared name of a value, or nullptr when the value is not declared.
    const std::string_view* Find(E value) const {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
        auto it = std::lower_bound(values.begin(), values.end(), value,
                                   [](E a, E b) { return static_cast<Unsigned>(a) < static_cast<Unsigned>(b); });
        if (it == values.end() || *it != value) return nullptr;
        return &names[static_cast<size_t>(it - values.begin())];
    }

    /// The decimal number of a value, as an undeclared value reads.
    static std::string ValueText(E value) {
        using Underlying = std::underlying_type_t<E>;
        if constexpr (sizeof(Underlying) == 1)
            return std::to_string(static_cast<int>(static_cast<Underlying>(value)));
        else
            return std::to_string(static_cast<Underlying>(value));
    }

    /// Built once per enumeration; a failed build is retried (and fails again) on every use.
    static const EnumTable& Get() {
        static const EnumTable table;
        return table;
    }
};

}  // namespace Utils
