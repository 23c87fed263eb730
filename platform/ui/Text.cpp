/*
 * Turns a string into textured quads, one for each run drawn. Layout parses the text into runs,
 * picks a font size and places the runs, and repeats this only when one of its inputs changes.
 * PopulateMesh then draws the placed runs, with rendered text kept in _textures between calls.
 * Fonts work in screen pixels, so their measures are divided by the canvas scale to get the
 * rectangle's units. The preferred sizes bypass the cache and build a layout on each call.
 */
#include "platform/ui/Text.h"

#include "platform/core/Log.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeneration.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <mutex>
#include <set>

namespace engine::ui {

namespace {

void WarnMissingSprite(std::string_view name) {
    // Shared by all texts, so a missing name is logged once and not on every layout. std::less<>
    // allows the lookup by string_view without building a string.
    static std::set<std::string, std::less<>> reported;
    if (reported.count(name)) return;
    reported.emplace(name);
    core::Log(core::LogLevel::Warning, "ui", "inline sprite not found: " + std::string(name));
}

}  // namespace

/// Font pixels turned into the rectangle's units.
class Text::Measure final : public ITextMeasure {
public:
    // Keeps a bare pointer and a reference, so it must not outlive the font and the sprite set.
    // BuildAt uses it only while it holds both.
    Measure(const Font* font, float scale, int size, const TextSpriteSet& sprites)
        : _font(font), _scale(scale), _size(size), _sprites(sprites) {}
    float Width(std::string_view utf8) const override {
        if (!_font) return 0.5f * static_cast<float>(_size) * static_cast<float>(utf8.size()) / _scale;
        return _font->Measure(std::string(utf8)).x / _scale;
    }
    float LineHeight() const override {
        return (_font ? static_cast<float>(_font->LineHeight()) : 1.2f * static_cast<float>(_size)) / _scale;
    }
    float SpriteWidth(std::string_view name) const override {
        auto sprite = _sprites.Find(name);
        if (!sprite) {
            WarnMissingSprite(name);
            return -1.f;
        }
        const Rect r = sprite->TextureRect();
        const float aspect = r.height > 0 ? r.width / r.height : 1.f;
        return LineHeight() * aspect;
    }

private:
    const Font* _font;
    float _scale;
    int _size;
    const TextSpriteSet& _sprites;
};

void Text::SetText(std::string text) { ChangeLayout(_text, std::move(text)); }

void Text::SetFontFile(std::string file) { ChangeLayout(_fontFile, std::move(file)); }

void Text::SetFontSize(int size) { ChangeLayout(_fontSize, std::max(1, size)); }

const std::shared_ptr<TextSpriteSet>& Text::SpriteSet() const {
    return _spriteSet ? _spriteSet : TextSpriteSet::Default();
}

std::vector<RichTextRun> Text::Runs() const { return _richText ? RichText::Parse(_text) : RichText::Plain(_text); }

int Text::CharacterCount() const { return TextLayout::CountCharacters(Runs()); }

float Text::PixelScale() const {
    Canvas* c = GetCanvas();
    return c ? c->RootCanvas()->ScaleFactor() : 1.f;
}

std::shared_ptr<Font> Text::FontAt(int pixelSize) const {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    if (_fontFile.empty()) return Font::Default(pixelSize);
    // Shared by all texts and never emptied, so each file and size pair stays loaded. A failed
    // load stores the default font under the same key, which avoids trying and logging again.
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> cache;
    auto key = std::make_pair(_fontFile, pixelSize);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto font = Font::Load(_fontFile, pixelSize);
    if (!font) font = Font::Default(pixelSize);  // Load has logged why
    cache[key] = font;
    return font;
}

TextLayoutResult Text::BuildAt(int size, bool wrap, float width) const {
    const float s = PixelScale();
    // Size 14 at scale 1.5 loads a font of 21 pixels, and the measure divides by the same scale.
    // Glyphs are thus rendered at screen resolution while the layout stays in the rectangle's
    // units.
    auto font = FontAt(static_cast<int>(std::lround(static_cast<float>(size) * s)));
    Measure m(font.get(), s, size, *SpriteSet());
    const Rect r = GetRectTransform()->GetRect();
    TextLayoutSettings settings;
    settings.width = width;
    settings.height = r.height;
    settings.wrap = wrap;
    settings.truncate = _vOverflow == VerticalWrapMode::Truncate;
    settings.lineSpacing = _lineSpacing;
    settings.alignment = _alignment;
    settings.maxVisibleCharacters = _maxVisible;
    return TextLayout::Build(Runs(), m, settings);
}

const TextLayoutResult& Text::Layout() {
    const Rect r = GetRectTransform()->GetRect();
    const float s = PixelScale();
    // Asked every frame for every text: compared field by field, no key text is built.
    const auto sameFloat = [](float a, float b) {
        // Equal bits settle the usual case cheaply and let a NaN match itself. Otherwise six
        // decimals are compared, so 0.1234561 and 0.1234564 count as equal and cause no new
        // layout.
        return std::memcmp(&a, &b, sizeof a) == 0 || std::to_string(a) == std::to_string(b);
    };
    LayoutKey& k = _cacheKey;
    // The sprite set is compared by address, not by contents.
    const void* sprites = SpriteSet().get();
    // Anything that affects the layout has to be compared here and stored below, or a stale layout
    // is returned. Colour is left out on purpose of the key: PopulateMesh applies it later.
    if (k.valid && k.text == _text && k.fontFile == _fontFile && k.fontSize == _fontSize &&
        sameFloat(k.lineSpacing, _lineSpacing) && k.alignment == static_cast<int>(_alignment) &&
        k.hOverflow == static_cast<int>(_hOverflow) && k.vOverflow == static_cast<int>(_vOverflow) &&
        k.bestFit == _bestFit && k.minSize == _minSize && k.maxSize == _maxSize && k.richText == _richText &&
        k.maxVisible == _maxVisible && sameFloat(k.width, r.width) && sameFloat(k.height, r.height) &&
        sameFloat(k.scale, s) && k.sprites == sprites)
        return _layout;
    k.valid = true;
    k.text = _text;
    k.fontFile = _fontFile;
    k.fontSize = _fontSize;
    k.lineSpacing = _lineSpacing;
    k.alignment = static_cast<int>(_alignment);
    k.hOverflow = static_cast<int>(_hOverflow);
    k.vOverflow = static_cast<int>(_vOverflow);
    k.bestFit = _bestFit;
    k.minSize = _minSize;
    k.maxSize = _maxSize;
    k.richText = _richText;
    k.maxVisible = _maxVisible;
    k.width = r.width;
    k.height = r.height;
    k.scale = s;
    k.sprites = sprites;
    const bool wrap = _hOverflow == HorizontalWrapMode::Wrap;
    int size = _fontSize;
    if (_bestFit) {
        // Largest size that fits, searched between the limits.
        int lo = std::max(1, std::min(_minSize, _maxSize)), hi = std::max(1, std::max(_minSize, _maxSize));
        // The answer if no size fits. The limits may be given in either order and are at least 1.
        int best = lo;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            // Each probe is a complete layout, but halving keeps them few: 10 to 40 needs at most
            // five. The search relies on a larger size not fitting where a smaller one fails.
            if (BuildAt(mid, wrap, r.width).fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
    }
    // PopulateMesh and FontSizeUsed read this, so both call Layout first.
    _sizeUsed = size;
    // The probes keep only whether they fit, so the chosen size is built once more.
    _layout = BuildAt(size, wrap, r.width);
    return _layout;
}

int Text::FontSizeUsed() {
    Layout();
    return _sizeUsed;
}

// Wrapping is off and the width practically unlimited, so only line breaks in the text can end a
// line. The set font size is used, even with best fit on.
float Text::PreferredWidth() { return BuildAt(_fontSize, false, 1e9f).contentWidth; }

float Text::PreferredHeight() {
    // With wrapping on, the height depends on the rectangle's present width, so the width has to
    // be settled first.
    return BuildAt(_fontSize, _hOverflow == HorizontalWrapMode::Wrap, GetRectTransform()->GetRect().width)
        .contentHeight;
}

const std::shared_ptr<Texture>& Text::RunTexture(const std::string& text, Font& font) {
    auto it = _textures.find(text);
    // Keyed by the text alone, which is why PopulateMesh empties the map when the pixel size
    // changes. An empty result is stored too and not rendered again.
    if (it == _textures.end()) it = _textures.emplace(text, font.RenderLine(text)).first;
    return it->second;
}

void Text::PopulateMesh(std::vector<RenderQuad>& out) {
    const TextLayoutResult& layout = Layout();
    const float s = PixelScale();
    // Same rounding and limits as in BuildAt and FontAt, so the font drawn is the one that was
    // measured.
    const int px = std::clamp(static_cast<int>(std::lround(static_cast<float>(_sizeUsed) * s)), 1, 1024);
    auto font = FontAt(px);
    if (px != _texturePixelSize) {
        _textures.clear();
        _texturePixelSize = px;
    }
    const Rect r = GetRectTransform()->GetRect();
    const Color base = GetColor();
    const Color tint = Tint();
    const float lineHeight = font ? static_cast<float>(font->LineHeight()) / s : 0.f;
    std::set<std::string> used;
    for (const LaidRun& run : layout.runs) {
        const float left = r.x + run.x;
        // run.y counts down from the top edge while the rectangle's y points up: with y = -50,
        // height 100 and run.y = 20, the top is at 30.
        const float top = r.y + r.height - run.y;
        const Texture* tex = nullptr;
        float w = 0, h = 0;
        Rect uv{0, 0, 1, 1};
        Color c = base;
        if (!run.sprite.empty()) {
            auto sprite = SpriteSet()->Find(run.sprite);
            if (!sprite || !sprite->GetTexture()) continue;
            tex = sprite->GetTexture().get();
            const Rect tr = sprite->TextureRect();
            const float tw = static_cast<float>(std::max(1, tex->Width())),
                        th = static_cast<float>(std::max(1, tex->Height()));
            // Pixels to texture fractions: a sprite 32 wide at x = 64 in a texture 256 wide gets u
            // = 0.25 and a width of 0.125.
            uv = {tr.x / tw, tr.y / th, tr.width / tw, tr.height / th};
            w = run.width;
            h = lineHeight;
            // Sprites keep their own colours and take only the text's opacity.
            c = {1, 1, 1, base.a};
        } else {
            if (!font || run.text.empty()) continue;
            const auto& t = RunTexture(run.text, *font);
            if (!t) continue;
            // Protects this texture from the clean-up at the end.
            used.insert(run.text);
            tex = t.get();
            w = static_cast<float>(t->Width()) / s;
            h = static_cast<float>(t->Height()) / s;
            // A tag's colour replaces the text's colour, but the opacities multiply: 0.5 in the
            // tag and 0.8 on the text give 0.4.
            if (run.color) c = {run.color->r, run.color->g, run.color->b, run.color->a * base.a};
        }
        // Comes after the branches, so the tint reaches sprites and coloured runs as well.
        c = c * tint;
        RenderQuad q;
        // A bare pointer: the texture stays owned by _textures or by the sprite, so the map must
        // keep what is drawn here.
        q.texture = tex;
        // Corners run from bottom left to bottom right, top right and top left. The texture
        // coordinates below must follow the same order.
        const float xs[4] = {left, left + w, left + w, left};
        const float ys[4] = {top - h, top - h, top, top};
        const float us[4] = {uv.x, uv.x + uv.width, uv.x + uv.width, uv.x};
        const float vs[4] = {uv.y, uv.y, uv.y + uv.height, uv.y + uv.height};
        for (int i = 0; i < 4; ++i) q.corners[i] = {xs[i], ys[i], 0, us[i], vs[i], c.r, c.g, c.b, c.a};
        out.push_back(q);
    }
    // Keep only what this layout draws, so a typing text does not pile up textures.
    for (auto it = _textures.begin(); it != _textures.end();)
        it = used.count(it->first) ? std::next(it) : _textures.erase(it);
}

}  // namespace engine::ui
