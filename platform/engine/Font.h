#pragma once

#include "platform/engine/Texture.h"
#include "platform/math/Vector2.h"

#include <cstdint>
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
    /// DejaVu Sans at that size from the assets folder, cached.
    static std::shared_ptr<Font> Default(int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Placement of one glyph, in pixels from the pen position on the baseline.
    struct GlyphMetrics {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        int advance = 0;
        bool found = false;
    };

    int PixelSize() const { return _size; }
    int Ascent() const;
    int Descent() const;
    GlyphMetrics Glyph(uint32_t codepoint) const;
    /// Extra advance between two glyphs (usually negative or 0).
    int Kerning(uint32_t previous, uint32_t next) const;
    /// One glyph as a texture (white with alpha); null when the font lacks it.
    std::shared_ptr<Texture> RenderGlyph(uint32_t codepoint) const;
    int LineHeight() const;
    /// Size in pixels of one UTF-8 line.
    Vector2 Measure(const std::string& utf8) const;
    /// One UTF-8 line as a texture; a 1x1 clear texture for empty text.
    std::shared_ptr<Texture> RenderLine(const std::string& utf8) const;

    /// Resource path of the default font; in the source tree a link to the system's
    /// DejaVu Sans (Debian's fonts-dejavu-core).
    static constexpr const char* DefaultAsset = "fonts/DejaVuSans.ttf";

private:
    Font(_TTF_Font* font, int size) : _font(font), _size(size) {}
    _TTF_Font* _font;
    int _size;
};

}  // namespace engine
