#include "platform/engine/SpriteRenderer.h"

#include "platform/engine/Transform.h"

#include <algorithm>
#include <utility>

namespace engine {

void SpriteRenderer::CollectQuads(std::vector<RenderQuad>& out) {
    if (!_sprite || !_sprite->GetTexture()) return;
    const Texture& tex = *_sprite->GetTexture();
    const Rect r = _sprite->TextureRect();
    const Vector2 size = (_size.x != 0.f || _size.y != 0.f) ? _size : _sprite->Size();
    const Vector2 pivot = _sprite->Pivot();
    const float l = -pivot.x * size.x, b = -pivot.y * size.y;
    float u0 = r.x / tex.Width(), u1 = (r.x + r.width) / tex.Width();
    float v0 = r.y / tex.Height(), v1 = (r.y + r.height) / tex.Height();
    if (_flipX) std::swap(u0, u1);
    if (_flipY) std::swap(v0, v1);
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    const Vector3 local[4] = {{l, b, 0}, {l + size.x, b, 0}, {l + size.x, b + size.y, 0}, {l, b + size.y, 0}};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    RenderQuad q;
    q.texture = &tex;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = m.MultiplyPoint(local[i]);
        q.corners[i] = {p.x, p.y, p.z, uv[i][0], uv[i][1], _color.r, _color.g, _color.b, _color.a};
    }
    out.push_back(q);
}

bool SpriteRenderer::WorldBounds(Rect& out) {
    // The very corners CollectQuads makes, so the box holds them to the last bit; worked
    // out here without building the quad, as scans over many sprites ask for it.
    if (!_sprite || !_sprite->GetTexture()) {
        const Vector3 at = GetTransform()->Position();
        out = {at.x, at.y, 0.f, 0.f};
        return true;
    }
    const Vector2 size = _sprite->Size();
    const Vector2 pivot = _sprite->Pivot();
    const float l = -pivot.x * size.x, b = -pivot.y * size.y;
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    const Vector3 local[4] = {{l, b, 0}, {l + size.x, b, 0}, {l + size.x, b + size.y, 0}, {l, b + size.y, 0}};
    const Vector3 first = m.MultiplyPoint(local[0]);
    float minX = first.x, maxX = minX, minY = first.y, maxY = minY;
    for (const Vector3& corner : local) {
        const Vector3 p = m.MultiplyPoint(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

}  // namespace engine
