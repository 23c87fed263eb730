#pragma once

#include <string>
#include <string_view>

namespace UCM {

/// Arabic and Persian texts shaped for a left-to-right text component. Each call sets the
/// options of ArabicFixerTool for the calls that follow.
class ArabicFixer {
public:
    /// What a line break becomes in a shaped text: the system's line separator.
    static constexpr std::u16string_view LineSeparator = u"\n";

    /// Without diacritics, with Hindu digits.
    static std::u16string Fix(const std::u16string& str);
    /// `rtl` false: as Fix(str). True: words whose middle character is a lower-case letter
    /// stay as they are, the runs of words between them are shaped.
    static std::u16string Fix(const std::u16string& str, bool rtl);
    static std::u16string Fix(const std::u16string& str, bool showTashkeel, bool useHinduNumbers);
    static std::u16string Fix(const std::u16string& str, bool showTashkeel, bool combineTashkeel, bool useHinduNumbers);
};

}  // namespace UCM
