#include "platform/engine/SpriteRenderer.h"

#include "platform/engine/Transform.h"

#include <algorithm>
#include <utility>

namespace engine {

Vector2 SpriteRenderer::DrawnSize() const { return (_size.x != 0.f || _size.y != 0.f) ? _size : _sprite->Size(); }

Vector3 SpriteRenderer::BuildQuad(RenderQuad& q) const {
    const Texture& tex = *_sprite->GetTexture();
    const Rect r = _sprite->TextureRect();
    const Vector2 size = DrawnSize();
    const Vector2 pivot = _sprite->Pivot();
    const float l = -pivot.x * size.x, b = -pivot.y * size.y;
    float u0 = r.x / tex.Width(), u1 = (r.x + r.width) / tex.Width();
    float v0 = r.y / tex.Height(), v1 = (r.y + r.height) / tex.Height();
    if (_flipX) std::swap(u0, u1);
    if (_flipY) std::swap(v0, v1);
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    const Vector3 local[4] = {{l, b, 0}, {l + size.x, b, 0}, {l + size.x, b + size.y, 0}, {l, b + size.y, 0}};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    q.texture = &tex;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = m.MultiplyPoint(local[i]);
        q.corners[i] = {p.x, p.y, p.z, uv[i][0], uv[i][1], _color.r, _color.g, _color.b, _color.a};
    }
    // The matrix's own column, bit for bit what the transform's Position gives.
    return {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
}

void SpriteRenderer::CollectQuads(std::vector<RenderQuad>& out) {
    if (!_sprite || !_sprite->GetTexture()) return;
    // Most sprites stand still: their quad is made again only after a move or a change.
    if (!WorldQuadKept()) {
        KeepWorldQuad(BuildQuad(_quad));
    }
    out.push_back(_quad);
}

bool SpriteRenderer::WorldBounds(Rect& out) {
    if (!_sprite || !_sprite->GetTexture()) {
        const Vector3 at = GetTransform()->Position();
        out = {at.x, at.y, 0.f, 0.f};
        return true;
    }
    // The box of the very corners CollectQuads gives, so it holds them to the last bit.
    if (!WorldQuadKept()) {
        KeepWorldQuad(BuildQuad(_quad));
    }
    const Vertex* c = _quad.corners;
    float minX = c[0].x, maxX = minX, minY = c[0].y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

}  // namespace engine
