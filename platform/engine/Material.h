#pragma once

#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Shader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// A shader with named values. Copies ("instantiated as a copy") share the shader and
/// start with the same values. "_MainTex" is the main texture and "_Color" the tint.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)), _id(NextId()) {}
    Material(const Material& other)
        : _shader(other._shader), _props(other._props), _renderQueue(other._renderQueue), _id(NextId()) {}
    Material& operator=(const Material&) = delete;

    /// A material of the shader of that name; a fallback to "Sprites/Default" (logged)
    /// when the shader is missing, so drawing never stops.
    static std::shared_ptr<Material> Create(const std::string& shaderName);
    /// The shared default sprite material.
    static const std::shared_ptr<Material>& DefaultSprite();

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    std::string ShaderName() const { return _shader ? _shader->Name() : std::string(); }
    uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }

    void SetFloat(const std::string& n, float v) { _props.SetFloat(n, v); }
    void SetFloat(PropertyId id, float v) { _props.SetFloat(id, v); }
    void SetColor(PropertyId id, Color c) { _props.SetColor(id, c); }
    void SetColor(const std::string& n, Color c) { _props.SetColor(n, c); }
    void SetVector(const std::string& n, Vector4 v) { _props.SetVector(n, v); }
    void SetTexture(const std::string& n, std::shared_ptr<Texture> t) { _props.SetTexture(n, std::move(t)); }
    float GetFloat(const std::string& n) const { return _props.GetFloat(n); }
    Color GetColor(const std::string& n) const { return _props.GetColor(n); }
    Vector4 GetVector(const std::string& n) const { return _props.GetVector(n); }
    std::shared_ptr<Texture> GetTexture(const std::string& n) const { return _props.GetTexture(n); }
    bool HasProperty(const std::string& n) const { return _props.HasProperty(n); }

    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Color GetColor() const { return _props.GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int q) { _renderQueue = q; }

    const MaterialPropertyBlock& Properties() const { return _props; }

private:
    static uint64_t NextId() {
        static uint64_t next = 1;
        return next++;
    }
    std::shared_ptr<Shader> _shader;
    MaterialPropertyBlock _props;
    int _renderQueue = 3000;
    uint64_t _id;
    std::string _name;
};

}  // namespace engine
