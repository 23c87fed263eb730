/*
 * Opens fonts through SDL_ttf, answers metric queries and renders text or single glyphs into
 * textures. Load starts the library on demand, and Default keeps one shared font per size. Both
 * render paths go through FromSurface, which converts SDL's pixels to the texture layout.
 */
#include "platform/engine/Font.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

#include <SDL_ttf.h>

#include <map>

namespace engine {

namespace {
// Initialisation is tried once and its result kept, so after a failure each later Load returns
// null as well.
bool EnsureTtf() {
    static const bool ok = TTF_Init() == 0;
    return ok;
}
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& file, int pixelSize) {
    if (!EnsureTtf()) {
        core::Log(core::LogLevel::Error, "render", std::string("cannot start SDL_ttf: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize > 0 ? pixelSize : 16);
    if (!f) {
        core::Log(core::LogLevel::Error, "render", "cannot open font \"" + file + "\": " + TTF_GetError());
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(f, pixelSize));
}

std::shared_ptr<Font> Font::Default(int pixelSize) {
    static std::map<int, std::shared_ptr<Font>> cache;
    // A failed load leaves a null entry, so the next request for that size tries again. A loaded
    // font stays in the static map and is shared by later callers.
    auto& f = cache[pixelSize];
    if (!f) f = Load(Resources::FilePath(DefaultAsset), pixelSize);
    return f;
}

Font::~Font() { TTF_CloseFont(_font); }

int Font::LineHeight() const { return TTF_FontLineSkip(_font); }

Vector2 Font::Measure(const std::string& utf8) const {
    int w = 0, h = 0;
    // Empty or unmeasurable text has zero width but keeps the line height, so a blank line still
    // takes up vertical space.
    if (utf8.empty() || TTF_SizeUTF8(_font, utf8.c_str(), &w, &h) != 0) return {0.f, static_cast<float>(LineHeight())};
    return {static_cast<float>(w), static_cast<float>(h)};
}

namespace {

// Takes ownership of s and frees it even when the conversion fails. A null surface, which is how
// SDL_ttf reports a render error, gives a null texture.
std::shared_ptr<Texture> FromSurface(SDL_Surface* s, const std::string& name) {
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    const int w = rgba->w, h = rgba->h;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    // Surfaces run top to bottom; textures bottom to top.
    for (int y = 0; y < h; ++y) {
        // With h = 3, texture row 0 comes from surface row 2. The source steps by pitch, which may
        // include padding after the pixels, while the destination is packed at w * 4 bytes per
        // row.
        const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(h - 1 - y) * rgba->pitch;
        std::copy(src, src + static_cast<size_t>(w) * 4, px.begin() + static_cast<ptrdiff_t>(y) * w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return Texture::Create(w, h, std::move(px), name);
}

}  // namespace

std::shared_ptr<Texture> Font::RenderLine(const std::string& utf8) const {
    if (!utf8.empty()) {
        if (auto t =
                FromSurface(TTF_RenderUTF8_Blended(_font, utf8.c_str(), SDL_Color{255, 255, 255, 255}), "text:" + utf8))
            return t;
    }
    // Empty text and failed renders share this single transparent pixel as their result, in place
    // of a null from FromSurface.
    return Texture::Create(1, 1, {255, 255, 255, 0}, "text:");
}

int Font::Ascent() const { return TTF_FontAscent(_font); }
int Font::Descent() const { return TTF_FontDescent(_font); }

Font::GlyphMetrics Font::Glyph(uint32_t codepoint) const {
    GlyphMetrics m;
    // A codepoint the font lacks returns the metrics untouched, with their default values.
    if (!TTF_GlyphIsProvided32(_font, codepoint)) return m;
    m.found = TTF_GlyphMetrics32(_font, codepoint, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) == 0;
    return m;
}

int Font::Kerning(uint32_t previous, uint32_t next) const {
    return TTF_GetFontKerningSizeGlyphs32(_font, previous, next);
}

std::shared_ptr<Texture> Font::RenderGlyph(uint32_t codepoint) const {
    // Unlike RenderLine there is no placeholder: a missing glyph gives null, so callers must check
    // the result.
    if (!TTF_GlyphIsProvided32(_font, codepoint)) return nullptr;
    return FromSurface(TTF_RenderGlyph32_Blended(_font, codepoint, SDL_Color{255, 255, 255, 255}),
                       "glyph:" + std::to_string(codepoint));
}

}  // namespace engine
