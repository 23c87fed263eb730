/*
 * Converts between UTF-8 and UTF-16 through ICU's UnicodeString.
 */
#include "packages/consent/TextEncoding.h"

#include <unicode/unistr.h>

namespace UCM {

std::u16string TextEncoding::ToUtf16(std::string_view utf8) {
    const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return std::u16string(text.getBuffer(), static_cast<size_t>(text.length()));
}

std::string TextEncoding::ToUtf8(std::u16string_view utf16) {
    std::string out;
    // The false flag says the view need not be NUL-terminated; ICU reads the caller's buffer in
    // place.
    icu::UnicodeString(false, utf16.data(), static_cast<int32_t>(utf16.size())).toUTF8String(out);
    return out;
}

}  // namespace UCM
