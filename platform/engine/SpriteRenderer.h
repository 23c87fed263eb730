#pragma once

#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"
#include "platform/math/Color.h"

#include <memory>

namespace engine {

/// Draws a sprite as one quad at its transform, tinted and optionally flipped.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) {
        _sprite = std::move(s);
        BoundsChanged();
    }
    Color GetColor() const { return _color; }
    void SetColor(Color c) {
        _color = c;
        ForgetWorldQuad();
    }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool f) {
        _flipX = f;
        ForgetWorldQuad();
    }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool f) {
        _flipY = f;
        ForgetWorldQuad();
    }
    /// World size the sprite is stretched to; (0, 0), the default, draws its own size.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) {
        _size = size;
        BoundsChanged();
    }

    void CollectQuads(std::vector<RenderQuad>& out) override;
    bool WorldBounds(Rect& out) override;

private:
    // The quad as CollectQuads last gave it, in world space.
    Vector3 BuildQuad(RenderQuad& q) const;
    Vector2 DrawnSize() const;

    RenderQuad _quad;
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    Vector2 _size;
};

}  // namespace engine
