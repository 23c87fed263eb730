#pragma once

#include <cstdio>
#include <string>

namespace Tests {

/// "FEE1 FEFC FEB3": UTF-16 units as hex, for readable comparisons of shaped texts.
inline std::string Units(const std::u16string& text) {
    std::string out;
    char buffer[8];
    for (char16_t ch : text) {
        std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(ch));
        if (!out.empty()) out += ' ';
        out += buffer;
    }
    return out;
}

}  // namespace Tests
