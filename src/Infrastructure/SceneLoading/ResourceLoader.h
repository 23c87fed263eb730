#pragma once

#include "Infrastructure/SceneLoading/IResourceLoader.h"

namespace Infrastructure::SceneLoading {

/// The engine's synchronous resource load.
class ResourceLoader : public IResourceLoader {
protected:
    std::shared_ptr<void> LoadAsset(const std::string& path, const AssetLoad& load) override;
};

}  // namespace Infrastructure::SceneLoading
