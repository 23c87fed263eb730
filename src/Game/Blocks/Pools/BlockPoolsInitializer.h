#pragma once

#include <memory>
#include <vector>

#include "Loading/Services/IBlockPoolsInitializer.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Prefab.h"
#include "platform/tasks/Task.h"

namespace Game::Blocks::Pools {

class BlockPool;

/// Starts the launch fill of the block pool; the loading screen does not wait for it.
class BlockPoolsInitializer final : public Loading::Services::IBlockPoolsInitializer {
public:
    using Interfaces = di::Interfaces<Loading::Services::IBlockPoolsInitializer>;

    BlockPoolsInitializer(std::vector<std::shared_ptr<engine::Prefab>> blockViews, int prewarmCount,
                          std::shared_ptr<BlockPool> pool);

    /// Fire and forget: every template's fill, all awaited; a failure is logged.
    void Initialize() override;
    /// The same fill, awaitable (tests, tools).
    tasks::Task<void> InitializeAsync();

private:
    std::vector<std::shared_ptr<engine::Prefab>> _blockViews;
    int _prewarmCount;
    std::shared_ptr<BlockPool> _pool;
};

}  // namespace Game::Blocks::Pools
