#pragma once

#include <array>
#include <string>
#include <string_view>

namespace UCM {

/// Unicode Devanagari -> the legacy 8-bit Kruti Dev font encoding, whose font draws the
/// conjuncts and vowel signs already in visual order.
class UnicodeToKruti {
public:
    static constexpr int TableSize = 170;

    /// Unicode sequences and what Kruti Dev draws them with, replaced in index order: a
    /// conjunct comes before its parts, the halant with a following blank before the bare one.
    static const std::array<std::u16string_view, TableSize> array_one;
    static const std::array<std::u16string_view, TableSize> array_two;

    static std::u16string Convert(std::u16string unicode_substring);
    /// `Source` with the first occurrence of `Find` replaced, or unchanged when there is none.
    static std::u16string ReplaceFirstOccurrence(std::u16string Source, std::u16string_view Find,
                                                 std::u16string_view Replace);
};

}  // namespace UCM
