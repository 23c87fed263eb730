/*
 * Builds materials by shader name; a missing shader is logged and replaced.
 */
#include "platform/engine/Material.h"

#include "platform/core/Log.h"

namespace engine {

std::shared_ptr<Material> Material::Create(const std::string& shaderName) {
    auto shader = Shader::Find(shaderName);
    if (!shader) {
        core::Log(core::LogLevel::Error, "render", "material falls back to Sprites/Default for \"" + shaderName + "\"");
        shader = Shader::Find("Sprites/Default");
    }
    auto m = std::make_shared<Material>(shader);
    // The requested name is kept even after a fallback, so it can differ from ShaderName().
    m->SetName(shaderName);
    return m;
}

const std::shared_ptr<Material>& Material::DefaultSprite() {
    // Built on first use and shared, so a value set on it reaches every holder.
    static const auto m = Create("Sprites/Default");
    return m;
}

}  // namespace engine
