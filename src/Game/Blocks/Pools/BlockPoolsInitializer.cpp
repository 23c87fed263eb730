/*
 * Starts one pool fill per template and awaits them together, turning a failure into a log line
 * because Initialize drops the task and nobody could catch it there.
 */
#include "Game/Blocks/Pools/BlockPoolsInitializer.h"

#include <exception>
#include <string>

#include "Game/Blocks/Pools/BlockPool.h"
#include "platform/core/Log.h"
#include "platform/tasks/WhenAll.h"

namespace Game::Blocks::Pools {

BlockPoolsInitializer::BlockPoolsInitializer(std::vector<std::shared_ptr<engine::Prefab>> blockViews, int prewarmCount,
                                             std::shared_ptr<BlockPool> pool)
    : _blockViews(std::move(blockViews)), _prewarmCount(prewarmCount), _pool(std::move(pool)) {}

void BlockPoolsInitializer::Initialize() { InitializeAsync().Forget(); }

tasks::Task<void> BlockPoolsInitializer::InitializeAsync() {
    // The copy lives in the coroutine frame and keeps the pool alive while the fills are
    // suspended; no member is read after the co_await.
    std::shared_ptr<BlockPool> pool = _pool;
    try {
        std::vector<tasks::Task<void>> fills;
        for (const auto& view : _blockViews) fills.push_back(pool->InitializePoolAsync(view, _prewarmCount));
        co_await tasks::WhenAll(std::move(fills));
    } catch (const std::exception& e) {
        core::Log(core::LogLevel::Error, "engine", e.what());
    } catch (...) {
        core::Log(core::LogLevel::Error, "engine", "BlockPool fill failed");
    }
}

}  // namespace Game::Blocks::Pools
