#pragma once

#include "platform/engine/Texture.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <string>

struct _TTF_Font;

namespace engine {

/// A TrueType font at one pixel size (SDL2_ttf). Lines are rendered to textures in
/// white with alpha, so drawing tints them.
class Font {
public:
    /// Null (logged) when the file cannot be opened.
    static std::shared_ptr<Font> Load(const std::string& file, int pixelSize);
    /// DejaVu Sans at that size, cached.
    static std::shared_ptr<Font> Default(int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return _size; }
    int LineHeight() const;
    /// Size in pixels of one UTF-8 line.
    Vector2 Measure(const std::string& utf8) const;
    /// One UTF-8 line as a texture; a 1x1 clear texture for empty text.
    std::shared_ptr<Texture> RenderLine(const std::string& utf8) const;

    static constexpr const char* DefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

private:
    Font(_TTF_Font* font, int size) : _font(font), _size(size) {}
    _TTF_Font* _font;
    int _size;
};

}  // namespace engine
