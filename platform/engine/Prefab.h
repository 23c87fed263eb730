#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

/// A template object: a builder that dresses a fresh root object. Registered by
/// resource path and copied with Object::Instantiate.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab(std::string path, Builder builder) : _path(std::move(path)), _builder(std::move(builder)) {}

    const std::string& Path() const { return _path; }
    /// The last segment of the path: the copy's name.
    std::string RootName() const {
        const auto slash = _path.rfind('/');
        return slash == std::string::npos ? _path : _path.substr(slash + 1);
    }
    static std::shared_ptr<Prefab> LoadResource(const std::string& path);

    void Build(GameObject& root) const {
        if (_builder) _builder(root);
    }

private:
    std::string _path;
    Builder _builder;
};

}  // namespace engine
