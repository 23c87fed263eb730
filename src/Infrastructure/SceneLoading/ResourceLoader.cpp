#include "Infrastructure/SceneLoading/ResourceLoader.h"

namespace Infrastructure::SceneLoading {

// The engine refuses paths that leave the assets folder and answers null for them.
std::shared_ptr<void> ResourceLoader::LoadAsset(const std::string& path, const AssetLoad& load) { return load(path); }

}  // namespace Infrastructure::SceneLoading
