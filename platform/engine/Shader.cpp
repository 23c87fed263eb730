/*
 * Reads a shader's two source files as text and keeps the result by name, so that later calls
 * share one object.
 */
#include "platform/engine/Shader.h"

#include "platform/core/Log.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Resources.h"

#include <map>

namespace engine {

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Shader>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    if (!Resources::CheckPath(name)) return nullptr;
    std::string vs, fs;
    if (!ReadFile(Resources::FilePath("shaders/" + name + ".vert"), vs) ||
        !ReadFile(Resources::FilePath("shaders/" + name + ".frag"), fs)) {
        core::Log(core::LogLevel::Error, "render", "shader not found: \"" + name + "\"");
        return nullptr;
    }
    auto s = std::make_shared<Shader>(name, std::move(vs), std::move(fs));
    // Reached only when both files were read: a missing shader is looked up and logged again on
    // the next call.
    cache[name] = s;
    return s;
}

}  // namespace engine
