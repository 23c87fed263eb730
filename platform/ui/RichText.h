#pragma once

#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// A stretch of text in one colour, or one inline sprite.
struct RichTextRun {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    std::string sprite;          // set for an inline sprite (text is empty then)

    bool IsSprite() const { return !sprite.empty(); }
};

/// Splits text with `<color=#RRGGBB>` (or #RRGGBBAA) ... `</color>` and `<sprite=NAME>`
/// tags into runs. A colour tag that is never closed, a closing tag without an opening
/// one, and anything else between angle brackets stay in the text as written.
class RichText {
public:
    static std::vector<RichTextRun> Parse(std::string_view text);
    /// The whole text as one plain run (rich text switched off).
    static std::vector<RichTextRun> Plain(std::string_view text);
    /// "#RRGGBB" or "#RRGGBBAA"; none for anything else.
    static std::optional<Color> ParseHexColor(std::string_view hex);
};

}  // namespace engine::ui
