#pragma once

#include "platform/engine/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextSpriteSet.h"
#include "platform/ui/UiGeneration.h"

#include <map>
#include <memory>
#include <string>

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

/// Text in its rectangle, drawn with SDL2_ttf at the canvas's pixel density. Supports
/// `<color=#RRGGBB>` runs and `<sprite=NAME>` icons from its sprite set, wrapping,
/// truncation, best fit (the largest size from max down to min that fits) and a limit on
/// visible characters for typewriter effects.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// A TTF file; empty for the default font.
    const std::string& FontFile() const { return _fontFile; }
    void SetFontFile(std::string file);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s) { ChangeLayout(_lineSpacing, s); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { ChangeLayout(_alignment, a); }
    HorizontalWrapMode HorizontalOverflow() const { return _hOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { ChangeLayout(_hOverflow, m); }
    VerticalWrapMode VerticalOverflow() const { return _vOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) { ChangeLayout(_vOverflow, m); }
    bool ResizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool b) { ChangeLayout(_bestFit, b); }
    int ResizeTextMinSize() const { return _minSize; }
    void SetResizeTextMinSize(int s) { ChangeLayout(_minSize, s); }
    int ResizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMaxSize(int s) { ChangeLayout(_maxSize, s); }
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool b) { ChangeLayout(_richText, b); }
    /// Negative shows everything.
    int MaxVisibleCharacters() const { return _maxVisible; }
    void SetMaxVisibleCharacters(int n) { ChangeLayout(_maxVisible, n); }
    /// Null: TextSpriteSet::Default().
    void SetSpriteSet(std::shared_ptr<TextSpriteSet> set) { ChangeLayout(_spriteSet, std::move(set)); }
    const std::shared_ptr<TextSpriteSet>& SpriteSet() const;

    /// Characters after tags are taken out (a sprite counts as one).
    int CharacterCount() const;
    /// The size drawn with after best fit.
    int FontSizeUsed();
    /// The current layout, in the rectangle's units.
    const TextLayoutResult& Layout();
    /// Size the text needs unwrapped (width) and wrapped to the current width (height).
    float PreferredWidth();
    float PreferredHeight();

    void PopulateMesh(std::vector<RenderQuad>& out) override;

private:
    class Measure;
    float PixelScale() const;
    std::shared_ptr<Font> FontAt(int pixelSize) const;
    TextLayoutResult BuildAt(int size, bool wrap, float width) const;
    std::vector<RichTextRun> Runs() const;
    const std::shared_ptr<Texture>& RunTexture(const std::string& text, Font& font);

    std::string _text;
    std::string _fontFile;
    int _fontSize = 14;
    float _lineSpacing = 1.f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _hOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _vOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
    bool _richText = true;
    int _maxVisible = -1;
    std::shared_ptr<TextSpriteSet> _spriteSet;

    // Layout cache, rebuilt when any input changes; floats count as changed when they
    // print differently (six decimals).
    struct LayoutKey {
        bool valid = false;
        std::string text, fontFile;
        int fontSize = 0, alignment = 0, hOverflow = 0, vOverflow = 0, minSize = 0, maxSize = 0, maxVisible = 0;
        bool bestFit = false, richText = false;
        float lineSpacing = 0, width = 0, height = 0, scale = 0;
        const void* sprites = nullptr;
    };
    LayoutKey _cacheKey;
    TextLayoutResult _layout;
    int _sizeUsed = 0;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
    int _texturePixelSize = 0;
};

}  // namespace engine::ui
