#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace UCM {

/// String helpers for right-to-left texts drawn by a left-to-right text component.
/// "Characters" are UTF-16 units, except that a surrogate pair is never split.
class TextRtlConverter {
public:
    /// The characters in reverse order (each word, then the whole, then each word again).
    static std::u16string SwitchRTL(const std::u16string& input);

    static std::u16string Reverse(const std::u16string& input);
    static std::u16string Reversed(const std::u16string& input);
    static std::u16string Reversed2(const std::u16string& input);
    /// Each blank-separated word reversed in place.
    static std::u16string ReverseEachWord(const std::u16string& input);
    /// Trimmed, with its first character in upper case.
    static std::u16string CapitalizedTheFirstLetter(const std::u16string& input);
    /// Each blank-separated word capitalised.
    static std::u16string BreakToEachWord(const std::u16string& input);
    /// Split at "-" or "_", each part capitalised, joined without a separator.
    static std::u16string BreakToEachWord2(const std::u16string& input);
    static std::u16string ToCamelCase(const std::u16string& input);
    /// The characters of `source` that do not occur in `characters`. Throws
    /// std::invalid_argument when either is missing or both are empty.
    static std::u16string RemoveCharacters(std::optional<std::u16string_view> source,
                                           std::optional<std::u16string_view> characters);
};

}  // namespace UCM
