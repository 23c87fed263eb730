/*
 * Answers each question with ICU property lookups on one UTF-16 unit, so half of a surrogate pair
 * is judged by itself and not as the character the pair encodes.
 */
#include "packages/consent/CharacterClass.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace UCM {

bool CharacterClass::IsPunctuation(char16_t ch) { return u_ispunct(ch); }

bool CharacterClass::IsDigit(char16_t ch) { return u_isdigit(ch); }

bool CharacterClass::IsSymbol(char16_t ch) { return (U_GET_GC_MASK(ch) & U_GC_S_MASK) != 0; }

bool CharacterClass::IsLatinLetter(char16_t ch) {
    // ICU functions return at once when handed a failure code, so the status has to start at zero.
    UErrorCode status = U_ZERO_ERROR;
    return u_isalpha(ch) && uscript_getScript(ch, &status) == USCRIPT_LATIN && U_SUCCESS(status);
}

bool CharacterClass::IsLowerCase(char16_t ch) { return u_islower(ch); }

bool CharacterClass::IsWhiteSpace(char16_t ch) { return u_isUWhiteSpace(ch); }

bool CharacterClass::IsDevanagariConsonant(char16_t ch) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(ch, &status) == USCRIPT_DEVANAGARI && U_SUCCESS(status) &&
           u_getIntPropertyValue(ch, UCHAR_INDIC_SYLLABIC_CATEGORY) == U_INSC_CONSONANT;
}

}  // namespace UCM
