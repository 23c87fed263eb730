#pragma once

#include "platform/engine/Vector4.h"
#include "platform/math/Color.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

/// Named shader values: floats, colours, vectors and textures. A renderer's block
/// overrides its material's values for that renderer only.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float v) { _floats[name] = v; }
    void SetColor(const std::string& name, Color c) { _colors[name] = c; }
    void SetVector(const std::string& name, Vector4 v) { _vectors[name] = v; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { _textures[name] = std::move(t); }

    float GetFloat(const std::string& name, float fallback = 0.f) const { return Find(_floats, name, fallback); }
    Color GetColor(const std::string& name, Color fallback = Color::White()) const {
        return Find(_colors, name, fallback);
    }
    Vector4 GetVector(const std::string& name, Vector4 fallback = {}) const { return Find(_vectors, name, fallback); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const {
        return Find(_textures, name, std::shared_ptr<Texture>());
    }

    bool HasFloat(const std::string& name) const { return _floats.count(name) != 0; }
    bool HasColor(const std::string& name) const { return _colors.count(name) != 0; }
    bool HasVector(const std::string& name) const { return _vectors.count(name) != 0; }
    bool HasTexture(const std::string& name) const { return _textures.count(name) != 0; }
    bool HasProperty(const std::string& name) const {
        return HasFloat(name) || HasColor(name) || HasVector(name) || HasTexture(name);
    }
    bool IsEmpty() const { return _floats.empty() && _colors.empty() && _vectors.empty() && _textures.empty(); }
    void Clear() { *this = MaterialPropertyBlock{}; }

    const std::map<std::string, float>& Floats() const { return _floats; }
    const std::map<std::string, Color>& Colors() const { return _colors; }
    const std::map<std::string, Vector4>& Vectors() const { return _vectors; }
    const std::map<std::string, std::shared_ptr<Texture>>& Textures() const { return _textures; }

private:
    template <class M, class T>
    static T Find(const M& m, const std::string& name, T fallback) {
        auto it = m.find(name);
        return it == m.end() ? fallback : it->second;
    }
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
    std::map<std::string, Vector4> _vectors;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
