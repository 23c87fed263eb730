#pragma once

#include "platform/engine/Texture.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <string>

namespace engine {

/// A region of a texture drawn as a quad: rect in pixels, pivot 0..1, pixels per unit.
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f,
           std::string name = "")
        : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _ppu(pixelsPerUnit > 0 ? pixelsPerUnit : 100.f),
          _name(std::move(name)) {}

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.f) {
        Rect r{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        const std::string name = texture->Name();
        return std::make_shared<Sprite>(std::move(texture), r, Vector2{0.5f, 0.5f}, pixelsPerUnit, name);
    }
    /// Resources::Load<Sprite>("sprites/ship"): the first frame of a sprite description, or null.
    static std::shared_ptr<Sprite> LoadResource(const std::string& path);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Rect TextureRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _ppu; }
    const std::string& Name() const { return _name; }
    /// Size in world units.
    Vector2 Size() const { return {_rect.width / _ppu, _rect.height / _ppu}; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _ppu;
    std::string _name;
};

}  // namespace engine
