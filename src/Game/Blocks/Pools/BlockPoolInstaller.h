#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "platform/engine/Prefab.h"

namespace Game::Blocks::Pools {

/// Binds the application-wide block pool and its launch fill. The templates and
/// numbers are editor data; the constructor's values are the defaults.
class BlockPoolInstaller final : public di::Installer {
public:
    std::vector<std::shared_ptr<engine::Prefab>> blockViews;
    int prewarmCount = 200;
    int initialPoolSize = 200;
    int batchSize = 500;
    int maxSize = 6000;

    BlockPoolInstaller() = default;
    explicit BlockPoolInstaller(std::vector<std::shared_ptr<engine::Prefab>> views) : blockViews(std::move(views)) {}

    /// The pool's colliders go to the container's engine::Physics2D when one is bound.
    void InstallBindings(di::Container& container) override;
};

}  // namespace Game::Blocks::Pools
