#pragma once

#include <memory>
#include <string>

namespace engine {

/// A GLSL ES 3.00 program from assets/shaders/<name>.vert and .frag.
class Shader {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource)
        : _name(std::move(name)), _vertex(std::move(vertexSource)), _fragment(std::move(fragmentSource)) {}

    /// Cached by name; null (logged) when the name is refused or its files are missing.
    static std::shared_ptr<Shader> Find(const std::string& name);

    const std::string& Name() const { return _name; }
    const std::string& VertexSource() const { return _vertex; }
    const std::string& FragmentSource() const { return _fragment; }

private:
    std::string _name;
    std::string _vertex;
    std::string _fragment;
};

}  // namespace engine
