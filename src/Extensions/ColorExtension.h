#pragma once

#include "platform/math/Color.h"

#include <string>

namespace Extensions {

/// Hexadecimal texts of colours. Channels are component × 255 rounded half to even and
/// not clamped, so a component above 1 gives three digits, as stored texts expect.
class ColorExtension {
public:
    /// "#RRGGBB"; alpha is ignored.
    static std::string ToHex(const engine::Color& color);
    /// "<color=#RRGGBB>": the opening tag only.
    static std::string ToHexRichText(const engine::Color& color);
};

}  // namespace Extensions
