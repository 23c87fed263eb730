#pragma once

#include <string>
#include <string_view>

namespace Meta::Shop::View {

/// The shop cards' formatted texts.
class ShopTexts {
public:
    /// `format` with its first "{0}" replaced by `value`; a format without one is kept.
    static std::string Format(std::string format, std::string_view value) {
        if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
        return format;
    }
};

}  // namespace Meta::Shop::View
