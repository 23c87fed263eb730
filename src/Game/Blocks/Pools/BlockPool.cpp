/*
 * Keeps block objects ready for reuse under one container that outlives scene loads.
 * InitializePoolAsync builds an empty pool and fills it in rounds of asynchronous batches;
 * GetBlock and ReleaseBlock then switch blocks between live and hidden. The two resize calls wait
 * until the fill has ended, then add or destroy idle blocks in steps spread over frames. Fill,
 * batches and resizes share one cancellation source, which Dispose cancels before it drops the
 * pool, so code that resumes after a wait must check the token or _pool again.
 */
#include "Game/Blocks/Pools/BlockPool.h"

#include "Extensions/EngineExtensions.h"
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/BlockPartDamageView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/InstantiateOperation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

namespace Game::Blocks::Pools {

namespace {

constexpr const char* kChannel = "engine";

void Info(const std::string& text) { core::Log(core::LogLevel::Info, kChannel, text); }
void Warning(const std::string& text) { core::Log(core::LogLevel::Warning, kChannel, text); }
void Error(const std::string& text) { core::Log(core::LogLevel::Error, kChannel, text); }

// Where time is the frame count the machine must not matter either: the pool fills as on
// a device with this many cores.
constexpr int kFrameDrivenProcessorCount = 8;

// The fraction is cut off, not rounded: 0.0129 s gives 12.
long long MillisecondsSince(double start) {
    return static_cast<long long>((core::Clock::MonotonicSeconds() - start) * 1000.0);
}

// hardware_concurrency may return 0 when the count is unknown; the floor of 5 in Fill covers that.
int ProcessorCount() {
    if (core::Clock::IsFrameDriven()) return kFrameDrivenProcessorCount;
    return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

BlockPool::BlockPool(int initialCapacity, int batchSize, int maxLobbyCapacity,
                     std::shared_ptr<engine::Physics2D> physics)
    : _physics(std::move(physics)), _initialCapacity(initialCapacity), _batchSize(batchSize),
      _maxLobbyCapacity(maxLobbyCapacity) {
    engine::GameObject* container = engine::GameObject::Create("BlockPoolContainer");
    engine::Object::DontDestroyOnLoad(container);
    _container = container;
}

BlockPool::~BlockPool() { Dispose(); }

// Null once the container has been destroyed, so callers check it before making or walking blocks.
engine::Transform* BlockPool::Container() const {
    engine::GameObject* container = _container.Get();
    return container ? container->GetTransform() : nullptr;
}

// Splits an amount into steps whose counts add up to it exactly: 7 with a batch of 3 gives 3, 3
// and 1. An amount of 0 or less gives no steps.
std::vector<BlockPool::ResizeStep> BlockPool::PlanResize(int amount, int resizeBatch) {
    // A batch below 1 would never finish: a tiny planet passes a third of its blocks.
    const int batch = std::max(1, resizeBatch);
    std::vector<ResizeStep> steps;
    for (int done = 0; done < amount;) {
        const int step = std::min(batch, amount - done);
        done += step;
        // The frame wait depends on the running total, not on the step's size: with totals 3, 6
        // and 7, a threshold of 6 would make only the second step wait.
        steps.push_back({step, done % FrameThreshold == 0});
    }
    return steps;
}

// Replaces any earlier pool with an empty one. The actions capture this, so the pool must not
// outlive the BlockPool.
void BlockPool::MakePool() {
    ActionObjectPool<View::BlockPart>::Actions actions;
    // The create action holds its own reference, which keeps the template alive as long as the
    // pool.
    std::shared_ptr<engine::Prefab> view = _template;
    actions.create = [this, view] { return view ? CreateBlockInstance(*view) : nullptr; };
    actions.onGet = [this](View::BlockPart* block) { OnGetBlock(block); };
    actions.onRelease = [this](View::BlockPart* block) { OnReleaseBlock(block); };
    actions.onDestroy = [this](View::BlockPart* block) { OnDestroyBlock(block); };
    // The idle cap is twice the lobby maximum. A block released when that many are idle is
    // destroyed instead of kept, and this also applies to blocks added by a fill or a resize.
    _pool.emplace(std::move(actions), _initialCapacity, _maxLobbyCapacity * 2);
}

// Pool actions ------------------------------------------------------------------------

void BlockPool::Adopt(View::BlockPart& block) {
    // Runs when CreateBlockInstance makes a block and again on each release. Without physics no
    // collider is attached.
    if (_physics) block.AttachCollider(*_physics);
}

// Makes one block at once, for a Get that finds nothing idle and for a growing resize. Returns
// null without a container or when the template has no BlockPart; in the latter case the useless
// copy is destroyed too.
View::BlockPart* BlockPool::CreateBlockInstance(const engine::Prefab& view) {
    engine::Transform* container = Container();
    if (!container) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(view, container);
    auto* block = copy ? copy->GetComponent<View::BlockPart>() : nullptr;
    if (!block) {
        Error("Block template \"" + view.Path() + "\" has no BlockPart");
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    block->PartTransform()->SetParent(container);
    // The same material and layer reset as on release, so a new block starts like a reused one in
    // these respects.
    if (View::BlockPartDamageView* damage = block->DamageView()) {
        if (engine::SpriteRenderer* sprite = damage->MainSprite()) sprite->SetSharedMaterial(nullptr);
        Extensions::EngineExtensions::SetLayerRecursively(damage->ViewGo(), View::BlockPart::ColliderLayer);
    }
    Adopt(*block);
    return block;
}

// Undoes the two switches that OnReleaseBlock turns off; the caller has to place the block.
void BlockPool::OnGetBlock(View::BlockPart* block) {
    if (View::BlockPartDamageView* damage = block->DamageView()) damage->SetEnabled(true);
    block->Collider().SetEnabled(true);
}

void BlockPool::OnReleaseBlock(View::BlockPart* block) {
    // Copies made by InstantiateBatchAsync do not pass through CreateBlockInstance, so this is
    // where they first get their collider.
    Adopt(*block);
    block->IsAnimating = false;
    block->WasAnimated = false;
    // Nothing of its last life may reach the block's next one: no routine moving or
    // lighting it, no entity that a late contact could mark.
    block->ResetForPool();
    block->Collider().SetEnabled(false);
    if (View::BlockPartDamageView* damage = block->DamageView()) {
        damage->StopEffects();
        damage->EnableSprite();
        damage->ViewTransform()->SetLocalRotation(engine::Quaternion::Identity());
        if (engine::Transform* sprite = damage->SpriteTransform()) sprite->SetLocalPosition(engine::Vector3::Zero());
        if (engine::SpriteRenderer* sprite = damage->MainSprite()) sprite->SetSharedMaterial(nullptr);
    }
    block->ResetNeighbors();
    // The move comes before SyncCollider, so that the collider is synced with the hidden position
    // and not with the block's last place.
    block->PartTransform()->SetPosition(HIDDEN_POSITION);
    block->SyncCollider();
    if (View::BlockPartDamageView* damage = block->DamageView()) {
        Extensions::EngineExtensions::SetLayerRecursively(damage->ViewGo(), View::BlockPart::ColliderLayer);
        damage->SetEnabled(false);
    }
}

void BlockPool::OnDestroyBlock(View::BlockPart* block) {
    // The check keeps an object already on its way out from being destroyed a second time.
    if (engine::GameObject* object = block->GO(); object && !object->IsDestroying()) engine::Object::Destroy(object);
}

// Null before InitializePoolAsync and after Dispose. With no idle block left, the pool makes one
// during the call.
View::BlockPart* BlockPool::GetBlock() { return _pool ? _pool->Get() : nullptr; }

void BlockPool::ReleaseBlock(View::BlockPart* block) {
    if (_pool && block) _pool->Release(block);
}

// Visits direct children of the container only; a block moved under another parent is not synced
// here.
void BlockPool::SyncColliders() {
    engine::Transform* container = Container();
    if (!container) return;
    for (engine::Transform* child : container->Children())
        if (auto* block = child->GetGameObject()->GetComponent<View::BlockPart>()) block->SyncCollider();
}

// Fill --------------------------------------------------------------------------------

tasks::Task<void> BlockPool::InitializePoolAsync(std::shared_ptr<engine::Prefab> blockView, int prewarmCount) {
    _template = std::move(blockView);
    if (_isInitialized) {
        Warning("Pool is already initialized. Inactive count: " + std::to_string(_pool ? _pool->CountInactive() : 0));
        return tasks::Task<void>::Completed();
    }
    // A cancelled or failed fill leaves _isInitialized false, so a later call gets past the check
    // above.
    return Fill(_template, prewarmCount, _cts.Token());
}

// The parameters are taken by value because the coroutine goes on using them after the caller has
// returned.
tasks::Task<void> BlockPool::Fill(std::shared_ptr<engine::Prefab> view, int prewarmCount,
                                  tasks::CancellationToken token) {
    _state = FillState::Filling;
    MakePool();
    Info("Empty pool is created! prewarmCount " + std::to_string(prewarmCount));
    const double start = core::Clock::MonotonicSeconds();
    const int parallel = std::max(5, ProcessorCount());
    try {
        // Starts up to `parallel` batches per round and waits for them all before the next. With
        // 100 blocks, batches of 10 and 8 in parallel, the first round makes 80 and the second 20.
        for (int remaining = prewarmCount; remaining > 0;) {
            if (token.IsCancellationRequested()) {
                Warning("BlockPool initialization was cancelled.");
                _state = FillState::Cancelled;
                co_return;
            }
            std::vector<tasks::Task<void>> batches;
            for (int i = 0; i < parallel && remaining > 0; ++i) {
                const int count = std::min(std::max(1, _batchSize), remaining);
                remaining -= count;
                batches.push_back(InstantiateBatchAsync(view, count, token));
            }
            co_await tasks::WhenAll(std::move(batches));
        }
    } catch (...) {
        // Whoever waits for the pool must hear that it will not be ready.
        _state = FillState::Failed;
        throw;
    }
    // A cancelled batch returns normally instead of throwing, so only the token tells a cut-off
    // round from a finished one. Dispose may also have reset _pool by now, and the lines below use
    // it.
    if (token.IsCancellationRequested()) {
        Warning("BlockPool initialization was cancelled.");
        _state = FillState::Cancelled;
        co_return;
    }
    Info("Pool Initialized in " + std::to_string(MillisecondsSince(start)) + " ms with " +
         std::to_string(_pool->CountInactive()) + " objects.");
    // Done before _isInitialized is set, since that flag lets waiting resizes go on.
    SyncColliders();
    _isInitialized = true;
    _state = FillState::Initialized;
}

// Starts one engine operation for `count` copies and polls it once per Update frame. Cancellation
// ends it quietly, and Fill finds out from the token.
tasks::Task<void> BlockPool::InstantiateBatchAsync(std::shared_ptr<engine::Prefab> view, int count,
                                                   tasks::CancellationToken token) {
    if (token.IsCancellationRequested() || !view) co_return;
    auto operation = engine::InstantiateOperation::Start(view, count, Container());
    while (!operation->IsDone()) {
        try {
            co_await tasks::NextFrame(tasks::FramePhase::Update, token);
        } catch (const tasks::OperationCanceled&) {
            co_return;  // the copies made so far stay under the container
        }
    }
    // Copies that arrive while the application quits stay where they are.
    if (token.IsCancellationRequested() || !_pool || !engine::Application::IsPlaying()) co_return;
    for (const auto& copy : operation->Result()) {
        engine::GameObject* object = copy.Get();
        auto* block = object ? object->GetComponent<View::BlockPart>() : nullptr;
        // CreateBlockInstance logs this case and returns null; here it throws, so that Fill can
        // end as Failed.
        if (!block) throw std::runtime_error("Block template \"" + view->Path() + "\" has no BlockPart");
        // Release, not Get, brings the copy in: the release action hides and resets it, and the
        // created count stays unchanged.
        _pool->Release(block);
    }
}

// Resize ------------------------------------------------------------------------------

tasks::Task<bool> BlockPool::TryResizePoolAsync(int targetCount, int resizeBatch) {
    // Only grows: a pool that already has enough idle blocks is left alone and the result is true.
    return ResizePoolAsync(targetCount, resizeBatch, true);
}

tasks::Task<bool> BlockPool::ResizePoolToLobbyMaxAsync(int resizeBatch) {
    // Only shrinks: a pool at or below the lobby maximum is left alone and the result is true.
    return ResizePoolAsync(_maxLobbyCapacity, resizeBatch, false);
}

// Shared by both directions. The target counts idle blocks, so blocks in use do not matter. False
// means cancelled, not initialized or a template that makes no block; blocks added or destroyed
// before that stay so.
tasks::Task<bool> BlockPool::ResizePoolAsync(int targetCount, int resizeBatch, bool grow) {
    tasks::CancellationToken token = _cts.Token();
    try {
        // A fill that failed or was cancelled will never make the pool ready.
        co_await tasks::WaitUntil(
            [this] { return _isInitialized || _state == FillState::Failed || _state == FillState::Cancelled; }, token,
            tasks::FramePhase::Update);
    } catch (const tasks::OperationCanceled&) {
        Warning("Pool resizing was cancelled.");
        co_return false;
    }
    if (!_isInitialized || !_pool) {
        Error("Pool is not initialized yet. Call InitializePoolAsync first.");
        co_return false;
    }
    // Positive when idle blocks are missing, negative when there are too many; the sign decides
    // whether the asked direction has work to do.
    const int shortfall = Shortfall(targetCount, _pool->CountInactive());
    if (grow ? shortfall <= 0 : shortfall >= 0) co_return true;
    const double start = core::Clock::MonotonicSeconds();
    int madeThisFrame = 0;
    for (const ResizeStep& step : PlanResize(std::abs(shortfall), resizeBatch)) {
        if (token.IsCancellationRequested() || !_pool) {
            Warning("Pool resizing was cancelled.");
            co_return false;
        }
        for (int i = 0; i < step.count; ++i) {
            if (grow) {
                View::BlockPart* block = _template ? CreateBlockInstance(*_template) : nullptr;
                if (!block) {
                    Error("Pool resizing stopped: the block template makes no block.");
                    co_return false;
                }
                _pool->Release(block);
                // A large step goes over several frames, so that no frame stalls.
                if (++madeThisFrame < MaxMadePerFrame || i + 1 == step.count) continue;
                // Reached only when the limit is hit before a step's last block. After the last
                // block the step's own flag decides on waiting; if it does not wait, the counter
                // runs on into the next step.
                madeThisFrame = 0;
                try {
                    co_await tasks::NextFrame(tasks::FramePhase::LateUpdate, token);
                } catch (const tasks::OperationCanceled&) {
                    Warning("Pool resizing was cancelled.");
                    co_return false;
                }
                // Dispose may have reset the pool during the wait, and the rest of this step would
                // still release into it.
                if (!_pool) {
                    Warning("Pool resizing was cancelled.");
                    co_return false;
                }
            } else if (View::BlockPart* block = _pool->Get()) {
                // Destroyed directly, because releasing the block would make it idle again.
                OnDestroyBlock(block);
            }
        }
        if (!step.waitsFrame) continue;
        madeThisFrame = 0;
        try {
            // No pool check is needed after this wait, since the next step begins with one.
            co_await tasks::NextFrame(tasks::FramePhase::LateUpdate, token);
        } catch (const tasks::OperationCanceled&) {
            Warning("Pool resizing was cancelled.");
            co_return false;
        }
    }
    Info("Pool resized to " + std::to_string(targetCount) + " objects in " + std::to_string(MillisecondsSince(start)) +
         " ms.");
    co_return true;
}

void BlockPool::Dispose() {
    // The disposed source doubles as the "already done" mark, so an explicit Dispose followed by
    // the destructor does the work once.
    if (_cts.IsDisposed()) return;
    // Cancelling comes first, so a fill or resize that resumes later sees the request and stops
    // instead of using the pool.
    _cts.Cancel();
    _cts.Dispose();
    engine::GameObject* container = _container.Get();
    // The blocks are freed at the end of the frame; the physics world may be gone by then.
    if (container && !container->IsDestroying())
        for (auto* block : container->GetComponentsInChildren<View::BlockPart>(true)) block->DetachCollider();
    // Clear reaches idle blocks only; it runs before the reset because its destroy action belongs
    // to the pool.
    if (_pool) _pool->Clear();
    _pool.reset();
    if (container && !container->IsDestroying()) engine::Object::Destroy(container);
}

}  // namespace Game::Blocks::Pools
