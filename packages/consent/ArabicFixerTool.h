#pragma once

#include "packages/consent/TashkeelLocation.h"

#include <string>
#include <vector>

namespace UCM {

/// Shapes one line of Arabic or Persian into presentation forms in display order, for a
/// text component that draws one glyph per character from left to right.
class ArabicFixerTool {
public:
    /// Options of the calls that follow; every ArabicFixer::Fix sets them.
    static inline bool showTashkeel = true;
    static inline bool combineTashkeel = true;
    static inline bool useHinduNumbers = false;

    static std::u16string FixLine(const std::u16string& str);

    /// The text without its diacritics; each removed one is recorded with the position it
    /// takes back in the text.
    static std::u16string RemoveTashkeel(const std::u16string& str, std::vector<TashkeelLocation>& tashkeelLocation);
    /// Inserts the recorded diacritics back, in order.
    static std::u16string ReturnTashkeel(const std::u16string& letters,
                                         const std::vector<TashkeelLocation>& tashkeelLocation);

    static bool IsIgnoredCharacter(char16_t ch);
    /// The letter at `index` of `letters` (isolated forms) takes its initial form.
    static bool IsLeadingLetter(const std::u16string& letters, int index);
    /// ... its final form.
    static bool IsFinishingLetter(const std::u16string& letters, int index);
    /// ... its medial form.
    static bool IsMiddleLetter(const std::u16string& letters, int index);
};

}  // namespace UCM
