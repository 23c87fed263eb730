#pragma once

#include <string>
#include <string_view>

namespace UCM {

/// Between the engine's UTF-8 texts and the UTF-16 texts the shaping code counts in.
/// Malformed input becomes U+FFFD.
class TextEncoding {
public:
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace UCM
