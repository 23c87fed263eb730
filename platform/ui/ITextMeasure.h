#pragma once

#include <string_view>

namespace engine::ui {

/// What the layout needs from a font.
class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;
    /// Advance of a UTF-8 string without line breaks.
    virtual float Width(std::string_view utf8) const = 0;
    virtual float LineHeight() const = 0;
    /// Width of an inline sprite on a line; negative when there is no such sprite.
    virtual float SpriteWidth(std::string_view name) const = 0;
};

}  // namespace engine::ui
