#pragma once

namespace UCM {

/// The Unicode classes the shaping code asks about, answered by ICU for one UTF-16 unit.
class CharacterClass {
public:
    /// Connector, dash, open, close, initial, final and other punctuation.
    static bool IsPunctuation(char16_t ch);
    /// Decimal digits of any script (the Arabic-Indic ones included).
    static bool IsDigit(char16_t ch);
    /// Math, currency, modifier and other symbols ("<", ">" and "+" among them).
    static bool IsSymbol(char16_t ch);
    /// A letter of the Latin script.
    static bool IsLatinLetter(char16_t ch);
    static bool IsLowerCase(char16_t ch);
    static bool IsWhiteSpace(char16_t ch);
    /// A Devanagari consonant, nukta letters included.
    static bool IsDevanagariConsonant(char16_t ch);
};

}  // namespace UCM
