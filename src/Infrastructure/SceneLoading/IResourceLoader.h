#pragma once

#include "platform/engine/Resources.h"

#include <functional>
#include <memory>
#include <string>

namespace Infrastructure::SceneLoading {

/// Assets from the engine's resource folders by path.
class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;

    /// The asset of type T at `path`, or null when there is none.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAsset(
            path, [](const std::string& p) -> std::shared_ptr<void> { return engine::Resources::Load<T>(p); }));
    }

protected:
    using AssetLoad = std::function<std::shared_ptr<void>(const std::string&)>;
    /// Runs the typed engine load for `path`.
    virtual std::shared_ptr<void> LoadAsset(const std::string& path, const AssetLoad& load) = 0;
};

}  // namespace Infrastructure::SceneLoading
