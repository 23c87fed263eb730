/*
 * Draws a line of text as a single textured quad. The setters for text and font just mark the
 * texture stale, and the next LineTexture call, from CollectQuads or outside, renders it again.
 * Colour and character size go in per quad, so changing them needs no new texture.
 */
#include "platform/engine/TextRenderer.h"

#include "platform/engine/Transform.h"

namespace engine {

void TextRenderer::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _dirty = true;
}

void TextRenderer::SetFont(std::shared_ptr<Font> font) {
    _font = std::move(font);
    _dirty = true;
}

const std::shared_ptr<Texture>& TextRenderer::LineTexture() {
    if (_dirty) {
        if (!_font) _font = Font::Default(32);
        _texture = _font ? _font->RenderLine(_text) : nullptr;
        _dirty = false;
    }
    return _texture;
}

void TextRenderer::CollectQuads(std::vector<RenderQuad>& out) {
    const auto& tex = LineTexture();
    if (!tex || _text.empty()) return;
    // At the default 0.01, a 200 by 40 pixel texture gives a quad of 2 by 0.4 units.
    const float w = tex->Width() * _characterSize, h = tex->Height() * _characterSize;
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    const Vector3 local[4] = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    RenderQuad q;
    q.texture = tex.get();
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = m.MultiplyPoint(local[i]);
        q.corners[i] = {p.x, p.y, p.z, uv[i][0], uv[i][1], _color.r, _color.g, _color.b, _color.a};
    }
    out.push_back(q);
}

}  // namespace engine
