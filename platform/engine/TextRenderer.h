#pragma once

#include "platform/engine/Font.h"
#include "platform/engine/Renderer.h"
#include "platform/math/Color.h"

#include <memory>
#include <string>

namespace engine {

/// A line of text in the world, centred on its transform. The UI layer builds its own
/// text on Font; this is the plain drawing primitive.
class TextRenderer : public Renderer {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    /// World units per font pixel.
    float CharacterSize() const { return _characterSize; }
    void SetCharacterSize(float s) { _characterSize = s; }
    /// The rendered line (regenerated when text or font change).
    const std::shared_ptr<Texture>& LineTexture();

    void CollectQuads(std::vector<RenderQuad>& out) override;

private:
    std::string _text;
    std::shared_ptr<Font> _font;
    Color _color = Color::White();
    float _characterSize = 0.01f;
    std::shared_ptr<Texture> _texture;
    bool _dirty = true;
};

}  // namespace engine
