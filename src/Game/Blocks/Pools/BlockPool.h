#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Game/Blocks/Pools/ActionObjectPool.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Prefab.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"

namespace engine {
class Physics2D;
}  // namespace engine

namespace Game::Blocks::View {
class BlockPart;
}  // namespace Game::Blocks::View

namespace Game::Blocks::Pools {

/// The application's block views, kept alive across scenes under one root. Filled in
/// the background at launch, grown before a planet is built and shrunk after a run;
/// every fill and resize is spread over frames and stops when the pool is disposed.
class BlockPool final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    /// Where idle blocks are parked.
    static constexpr engine::Vector3 HIDDEN_POSITION{-9999.f, -9999.f, -9999.f};
    /// Every fill and resize waits a frame when its running total is a multiple of this.
    static constexpr int FrameThreshold = 2;
    /// Blocks a growing pool makes in one frame at most; a larger step waits a frame
    /// after each such many.
    static constexpr int MaxMadePerFrame = 300;

    enum class FillState { NotStarted, Filling, Initialized, Cancelled, Failed };

    /// One step of a resize: how many blocks, and whether a frame wait follows.
    struct ResizeStep {
        int count = 0;
        bool waitsFrame = false;
        bool operator==(const ResizeStep&) const = default;
    };

    /// `physics`: where the blocks' colliders live (none: blocks without colliders).
    BlockPool(int initialCapacity, int batchSize, int maxLobbyCapacity,
              std::shared_ptr<engine::Physics2D> physics = nullptr);
    ~BlockPool() override;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    /// The first fill with `prewarmCount` copies of `blockView`. A later call only
    /// stores the template. Ends without marking the pool ready when cancelled; a
    /// failure is rethrown after the pool has noted it.
    tasks::Task<void> InitializePoolAsync(std::shared_ptr<engine::Prefab> blockView, int prewarmCount);
    /// Grows to `targetCount` idle blocks. True once the pool is ready (grown or big
    /// enough); false when the fill failed or was cancelled, or the pool went away.
    tasks::Task<bool> TryResizePoolAsync(int targetCount, int resizeBatch);
    /// Shrinks to the lobby maximum; same answer as TryResizePoolAsync.
    tasks::Task<bool> ResizePoolToLobbyMaxAsync(int resizeBatch);
    tasks::Task<bool> ResizePoolAsync(int targetCount, int resizeBatch, bool grow);

    View::BlockPart* GetBlock();
    void ReleaseBlock(View::BlockPart* block);

    void Initialize() override {}
    /// Stops fills and resizes, destroys the idle blocks and the root with every block still out.
    void Dispose() override;

    /// Blocks to make (positive) or to destroy (negative) so that `idleCount` becomes
    /// `targetCount`. Counted from the idle blocks alone: the created count goes below
    /// zero once releases pass the idle cap, and would then count blocks twice.
    static int Shortfall(int targetCount, int idleCount) { return targetCount - idleCount; }
    /// The steps that move `amount` blocks, a resize batch at a time (at least 1).
    static std::vector<ResizeStep> PlanResize(int amount, int resizeBatch);

    const ActionObjectPool<View::BlockPart>* Pool() const { return _pool ? &*_pool : nullptr; }
    bool IsInitialized() const { return _isInitialized; }
    FillState State() const { return _state; }
    engine::Transform* Container() const;
    int InitialCapacity() const { return _initialCapacity; }
    int BatchSize() const { return _batchSize; }
    int MaxLobbyCapacity() const { return _maxLobbyCapacity; }

private:
    void MakePool();
    View::BlockPart* CreateBlockInstance(const engine::Prefab& view);
    void Adopt(View::BlockPart& block);
    void OnGetBlock(View::BlockPart* block);
    void OnReleaseBlock(View::BlockPart* block);
    void OnDestroyBlock(View::BlockPart* block);
    tasks::Task<void> Fill(std::shared_ptr<engine::Prefab> view, int prewarmCount, tasks::CancellationToken token);
    tasks::Task<void> InstantiateBatchAsync(std::shared_ptr<engine::Prefab> view, int count,
                                            tasks::CancellationToken token);
    /// The colliders follow the parked blocks (what one physics step does for an engine
    /// that syncs transforms).
    void SyncColliders();

    std::shared_ptr<engine::Prefab> _template;
    std::optional<ActionObjectPool<View::BlockPart>> _pool;
    engine::Handle<engine::GameObject> _container;
    tasks::CancellationSource _cts;
    std::shared_ptr<engine::Physics2D> _physics;
    int _initialCapacity;
    int _batchSize;
    int _maxLobbyCapacity;
    bool _isInitialized = false;
    FillState _state = FillState::NotStarted;
};

}  // namespace Game::Blocks::Pools
